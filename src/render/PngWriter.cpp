#include "render/PngWriter.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>
#include <zlib.h>

namespace terravik {

namespace {

constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t ChunkBytes = 256 * 1024;
// Rows are compressed in groups of about this many bytes: large enough that the groups' seams
// cost nothing worth counting, small enough that several are in flight without much memory.
constexpr std::size_t GroupBytes = 1 << 20;

void putBig32(std::uint8_t* out, std::uint32_t value) {
    out[0] = std::uint8_t(value >> 24);
    out[1] = std::uint8_t(value >> 16);
    out[2] = std::uint8_t(value >> 8);
    out[3] = std::uint8_t(value);
}

struct Deflated {
    std::vector<std::uint8_t> bytes;
    std::uint32_t adler = 1;
    bool ok = false;
};

// One group as a part of a raw deflate stream: every group but the last ends on a byte
// boundary (a sync flush), so the parts joined make one stream; the last one ends it.
Deflated deflateGroup(const std::vector<std::uint8_t>& raw, int level, bool last) {
    Deflated out;
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return out;
    out.bytes.resize(deflateBound(&stream, uLong(raw.size())) + 16);
    stream.next_in = const_cast<Bytef*>(raw.data());
    stream.avail_in = uInt(raw.size());
    stream.next_out = out.bytes.data();
    stream.avail_out = uInt(out.bytes.size());
    int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    out.ok = (last ? result == Z_STREAM_END : result == Z_OK) && stream.avail_in == 0 &&
             stream.avail_out > 0;
    out.bytes.resize(stream.total_out);
    deflateEnd(&stream);
    out.adler = std::uint32_t(adler32(1, raw.data(), uInt(raw.size())));
    return out;
}

std::size_t groupsInFlight() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

} // namespace

struct PngWriter::Group {
    std::vector<std::uint8_t> raw;
    std::future<Deflated> deflated;
};

PngWriter::PngWriter(int width, int height, int level, Sink sink)
    : m_width(width), m_height(height), m_level(std::clamp(level, 0, 9)), m_sink(std::move(sink)) {
    if (width < 1 || height < 1) {
        m_status = Error("рисунок " + std::to_string(width) + " × " + std::to_string(height) +
                         " нельзя записать в PNG");
        return;
    }
    std::uint8_t header[13];
    putBig32(header, std::uint32_t(width));
    putBig32(header + 4, std::uint32_t(height));
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filters
    header[12] = 0; // not interlaced
    if (Status s = send(Signature, sizeof Signature); !s)
        return;
    if (Status s = sendChunk("IHDR", header, sizeof header); !s)
        return;
    // The zlib header: a 32 KiB window, the level in the two informative bits.
    const std::uint8_t method = 0x78;
    const int levelBits = m_level < 2 ? 0 : m_level < 6 ? 1 : m_level == 6 ? 2 : 3;
    std::uint8_t flags = std::uint8_t(levelBits << 6);
    flags = std::uint8_t(flags + 31 - (method * 256 + flags) % 31);
    m_pending = {method, flags};
}

PngWriter::~PngWriter() = default;

Status PngWriter::send(const std::uint8_t* bytes, std::size_t size) {
    if (!m_status)
        return m_status;
    if (Status s = m_sink(bytes, size); !s)
        m_status = s;
    return m_status;
}

Status PngWriter::sendChunk(const char type[4], const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[8];
    putBig32(head, std::uint32_t(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size > 0) // zlib takes a null buffer as a request for the initial value
        crc = crc32(crc, data, uInt(size));
    std::uint8_t tail[4];
    putBig32(tail, std::uint32_t(crc));
    if (Status s = send(head, sizeof head); !s)
        return s;
    if (size > 0)
        if (Status s = send(data, size); !s)
            return s;
    return send(tail, sizeof tail);
}

Status PngWriter::sendData(const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        std::size_t take = std::min(size, ChunkBytes - m_pending.size());
        m_pending.insert(m_pending.end(), bytes, bytes + take);
        bytes += take;
        size -= take;
        if (m_pending.size() == ChunkBytes) {
            if (Status s = sendChunk("IDAT", m_pending.data(), m_pending.size()); !s)
                return s;
            m_pending.clear();
        }
    }
    return m_status;
}

Status PngWriter::flushFinished(bool waitForAll) {
    while (!m_groups.empty() && (waitForAll || m_groups.size() > groupsInFlight())) {
        Group& oldest = *m_groups.front();
        Deflated deflated = oldest.deflated.get();
        if (!deflated.ok)
            return m_status = Error("zlib не смог сжать строки рисунка");
        m_adler =
            std::uint32_t(adler32_combine(m_adler, deflated.adler, z_off_t(oldest.raw.size())));
        m_groups.erase(m_groups.begin());
        if (Status s = sendData(deflated.bytes.data(), deflated.bytes.size()); !s)
            return s;
    }
    return m_status;
}

Status PngWriter::addRow(const std::uint32_t* pixels) {
    if (!m_status)
        return m_status;
    if (m_rowsAdded == m_height)
        return m_status = Error("в рисунке PNG больше строк, чем " + std::to_string(m_height));
    const std::size_t rowBytes = 1 + 3 * std::size_t(m_width);
    if (m_groups.empty() || m_groups.back()->deflated.valid()) {
        m_groups.push_back(std::make_unique<Group>());
        m_groups.back()->raw.reserve(std::max(GroupBytes / rowBytes, std::size_t(1)) * rowBytes);
    }
    Group& group = *m_groups.back();
    const std::size_t at = group.raw.size();
    group.raw.resize(at + rowBytes);
    std::uint8_t* out = group.raw.data() + at;
    *out++ = 0; // no filter: the tiles' repeats are found as they are
    for (int x = 0; x < m_width; ++x, out += 3) {
        const std::uint32_t pixel = pixels[x];
        out[0] = std::uint8_t(pixel >> 16);
        out[1] = std::uint8_t(pixel >> 8);
        out[2] = std::uint8_t(pixel);
    }
    ++m_rowsAdded;
    const bool last = m_rowsAdded == m_height;
    if (last || group.raw.size() + rowBytes > group.raw.capacity()) {
        group.deflated =
            std::async(std::launch::async, deflateGroup, std::cref(group.raw), m_level, last);
        return flushFinished(false);
    }
    return m_status;
}

Status PngWriter::finish() {
    if (!m_status)
        return m_status;
    if (m_rowsAdded != m_height)
        return m_status = Error("в рисунке PNG " + std::to_string(m_rowsAdded) + " строк из " +
                                std::to_string(m_height));
    if (Status s = flushFinished(true); !s)
        return s;
    std::uint8_t adler[4];
    putBig32(adler, m_adler);
    if (Status s = sendData(adler, sizeof adler); !s)
        return s;
    if (!m_pending.empty()) {
        if (Status s = sendChunk("IDAT", m_pending.data(), m_pending.size()); !s)
            return s;
        m_pending.clear();
    }
    return sendChunk("IEND", nullptr, 0);
}

} // namespace terravik
