/*
 * Frames compressed rows as a PNG file and streams it to a sink. writePng sends the signature, the
 * IHDR chunk and the zlib header, then takes groups from the pool in file order, cutting their
 * bytes into IDAT chunks while folding their checksums into one. That checksum passes through the
 * same buffer before the last IDAT chunk is flushed, and IEND closes the file. PngFile keeps the
 * sink's status across these steps, so the callers ask for it instead of checking each send.
 */
#include "render/PngWriter.h"

#include "core/common/InterfaceText.h"
#include "render/PngGroupPool.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

namespace terravik {

namespace {

constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t ChunkBytes = 256 * 1024;

// PNG's lengths, sizes and CRCs and zlib's closing checksum are stored high byte first: 640
// (0x280) becomes 00 00 02 80.
void putBig32(std::uint8_t* out, std::uint32_t value) {
    out[0] = std::uint8_t(value >> 24);
    out[1] = std::uint8_t(value >> 16);
    out[2] = std::uint8_t(value >> 8);
    out[3] = std::uint8_t(value);
}

// The file's framing around the compressed rows: the signature, chunks with their checksums,
// and the zlib stream cut into IDAT chunks of ChunkBytes. The first failure of the sink is
// kept, and nothing is sent after it.
class PngFile {
public:
    explicit PngFile(const PngSink& sink) : m_sink(sink) {}

    const Status& status() const { return m_status; }

    void send(const std::uint8_t* bytes, std::size_t size) {
        if (m_status)
            if (Status s = m_sink(bytes, size); !s)
                m_status = s;
    }

    void sendChunk(const char type[4], const std::uint8_t* data, std::size_t size) {
        std::uint8_t head[8];
        putBig32(head, std::uint32_t(size));
        std::memcpy(head + 4, type, 4);
        // The CRC covers the type and the data but not the length, so it starts at head + 4.
        uLong crc = crc32(0, head + 4, 4);
        if (size > 0) // zlib takes a null buffer as a request for the initial value
            crc = crc32(crc, data, uInt(size));
        std::uint8_t tail[4];
        putBig32(tail, std::uint32_t(crc));
        send(head, sizeof head);
        if (size > 0)
            send(data, size);
        send(tail, sizeof tail);
    }

    // Pixel data, sent as full chunks fill.
    void sendData(const std::uint8_t* bytes, std::size_t size) {
        while (size > 0 && m_status) {
            // Takes no more than the chunk has room for: with 200 KiB pending, 300 KiB arriving
            // gives 56 KiB to this chunk, which is sent, and 244 KiB to the next.
            std::size_t take = std::min(size, ChunkBytes - m_pending.size());
            m_pending.insert(m_pending.end(), bytes, bytes + take);
            bytes += take;
            size -= take;
            if (m_pending.size() == ChunkBytes) {
                sendChunk("IDAT", m_pending.data(), m_pending.size());
                m_pending.clear();
            }
        }
    }

    void finishData() {
        if (!m_pending.empty())
            sendChunk("IDAT", m_pending.data(), m_pending.size());
        m_pending.clear();
    }

private:
    const PngSink& m_sink;
    Status m_status;
    std::vector<std::uint8_t> m_pending; // the next IDAT chunk's data
};

void sendHeader(PngFile& file, int width, int height, int level) {
    std::uint8_t header[13];
    putBig32(header, std::uint32_t(width));
    putBig32(header + 4, std::uint32_t(height));
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filters
    header[12] = 0; // not interlaced
    file.send(Signature, sizeof Signature);
    file.sendChunk("IHDR", header, sizeof header);
    // The zlib header: a 32 KiB window, the level in the two informative bits.
    const std::uint8_t method = 0x78;
    const int levelBits = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    std::uint8_t flags = std::uint8_t(levelBits << 6);
    // The two bytes, read as one big-endian number, must be a multiple of 31. At level 1 flags
    // starts at 0 and 0x7800 % 31 is 30, so 1 is added and the header is 78 01.
    flags = std::uint8_t(flags + 31 - (method * 256 + flags) % 31);
    const std::uint8_t zlibHeader[2] = {method, flags};
    file.sendData(zlibHeader, sizeof zlibHeader);
}

} // namespace

Status writePng(int width, int height, int level, const PngRowSource& rows, const PngSink& sink) {
    if (width < 1 || height < 1)
        return Error(INTERFACE_TEXT("core", "рисунок ") + std::to_string(width) + " × " +
                     std::to_string(height) + INTERFACE_TEXT("core", " нельзя записать в PNG"));
    // A level of -1, zlib's own sign for its default, becomes 0 here: stored.
    level = std::clamp(level, 0, 9);
    PngFile file(sink);
    sendHeader(file, width, height, level);
    if (!file.status())
        return file.status();
    PngGroupPool pool(width, height, level, rows);
    // 1 is the Adler-32 of no bytes, so the first group combines like the later ones.
    std::uint32_t adler = 1;
    PngGroupPool::Group group;
    for (int i = 0; i < pool.groupCount(); ++i) {
        if (!pool.next(group))
            return Error(INTERFACE_TEXT("core", "zlib не смог сжать строки рисунка"));
        adler = std::uint32_t(adler32_combine(adler, group.adler, z_off_t(group.rawSize)));
        // sendData copies the bytes into the pending chunk, so the next call of next() may reuse
        // the group's room.
        file.sendData(group.bytes, group.size);
        if (!file.status())
            return file.status();
    }
    std::uint8_t adlerBytes[4];
    putBig32(adlerBytes, adler);
    // The checksum belongs to the zlib stream, so it must join the IDAT data before finishData
    // flushes it.
    file.sendData(adlerBytes, sizeof adlerBytes);
    file.finishData();
    file.sendChunk("IEND", nullptr, 0);
    return file.status();
}

Status writePng(const QImage& picture, int level, const PngSink& sink) {
    // Runs on several threads at once: constScanLine reads the shared picture without detaching
    // it.
    const auto rowsOf = [&picture](int first, QImage& band) {
        const std::size_t rowBytes = std::size_t(band.width()) * 4;
        for (int y = 0; y < band.height(); ++y)
            std::memcpy(band.scanLine(y), picture.constScanLine(first + y), rowBytes);
    };
    return writePng(picture.width(), picture.height(), level, rowsOf, sink);
}

} // namespace terravik
