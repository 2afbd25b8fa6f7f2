#include "render/PngGroupPool.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <zlib.h>

namespace terravik {

namespace {

// Rows are compressed in groups of about this many bytes: large enough that the groups' seams
// cost nothing worth counting, small enough that every thread has one in flight without much
// memory. The groups' seams are in the file, so this fixes its bytes.
constexpr std::size_t GroupBytes = 1 << 20;

static_assert(std::endian::native == std::endian::little, "rows are converted a word at a time");

// A thread draws its rows into the same buffer that then holds them as the file's bytes: the
// picture's rows are 4 × width bytes, the file's 1 + 3 × width (a filter byte, then R, G, B),
// so each row of the file is written over pixels already read, as long as the picture starts
// a little into the buffer, which keeps the first row's filter byte off its first pixel.
constexpr std::size_t PictureOffset = 16;

std::uint32_t loadPixel(const std::uint8_t* at) {
    std::uint32_t pixel;
    std::memcpy(&pixel, at, sizeof pixel);
    return pixel;
}

void storeWord(std::uint8_t* at, std::uint32_t word) {
    std::memcpy(at, &word, sizeof word);
}

// A row of 0xAARRGGBB pixels as the file's row: the filter byte (0, none: the tiles' repeats
// are found as they are), then R, G, B. Four pixels make three words: a pixel byte-swapped and
// shifted down holds R, G, B in the order they are stored, so shifts and ors put four of them
// into three words without a loop over bytes. The four are read before the words are written.
void convertRow(const std::uint8_t* pixels, int width, std::uint8_t* out) {
    *out++ = 0;
    int x = 0;
    for (; x + 4 <= width; x += 4, pixels += 16, out += 12) {
        const std::uint32_t p0 = __builtin_bswap32(loadPixel(pixels)) >> 8;
        const std::uint32_t p1 = __builtin_bswap32(loadPixel(pixels + 4)) >> 8;
        const std::uint32_t p2 = __builtin_bswap32(loadPixel(pixels + 8)) >> 8;
        const std::uint32_t p3 = __builtin_bswap32(loadPixel(pixels + 12)) >> 8;
        // Three stores of their own: an array of the three words goes through the stack and
        // costs three times as much.
        storeWord(out, p0 | p1 << 24);
        storeWord(out + 4, p1 >> 8 | p2 << 16);
        storeWord(out + 8, p2 >> 16 | p3 << 8);
    }
    for (; x < width; ++x, pixels += 4, out += 3) {
        const std::uint32_t pixel = loadPixel(pixels);
        out[0] = std::uint8_t(pixel >> 16);
        out[1] = std::uint8_t(pixel >> 8);
        out[2] = std::uint8_t(pixel);
    }
}

int threadsFor(int groups) {
    return std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(groups, 1));
}

} // namespace

// What one thread keeps from group to group: the buffer its rows are drawn into and then go
// into zlib from, and its zlib stream, reset for every group.
struct PngGroupPool::Workspace {
    std::unique_ptr<std::uint32_t[]> buffer;
    z_stream stream{};
    bool streamReady = false;

    ~Workspace() {
        if (streamReady)
            deflateEnd(&stream);
    }
};

// A compressed group waiting to be handed back in order.
struct PngGroupPool::Compressed {
    std::unique_ptr<std::uint8_t[]> bytes; // never cleared: only what zlib writes is touched
    std::size_t capacity = 0;
    std::size_t size = 0;
    std::size_t rawSize = 0;
    std::uint32_t adler = 1;
    bool ok = false;
    bool done = false;
};

PngGroupPool::PngGroupPool(int width, int height, int level, const PngRowSource& rows)
    : m_width(width), m_height(height), m_level(level), m_rows(rows) {
    const std::size_t rowBytes = 1 + 3 * std::size_t(width);
    m_rowsPerGroup = int(std::max<std::size_t>(GroupBytes / rowBytes, 1));
    m_groupCount = (height + m_rowsPerGroup - 1) / m_rowsPerGroup;
    const int threads = threadsFor(m_groupCount);
    const std::size_t groupPixels = std::size_t(width) * std::size_t(m_rowsPerGroup);
    const std::size_t groupRaw = rowBytes * std::size_t(m_rowsPerGroup);
    // Every buffer is made here, once: the threads only reuse them.
    for (int i = 0; i < threads; ++i) {
        auto workspace = std::make_unique<Workspace>();
        workspace->buffer = std::make_unique_for_overwrite<std::uint32_t[]>(
            PictureOffset / sizeof(std::uint32_t) + groupPixels);
        workspace->streamReady = deflateInit2(&workspace->stream, level, Z_DEFLATED, -MAX_WBITS, 8,
                                              Z_DEFAULT_STRATEGY) == Z_OK;
        m_workspaces.push_back(std::move(workspace));
    }
    // A room for every thread and two besides, so that a thread that is ahead need not wait
    // for the file to be written: at level 0 each room is the group's full megabyte. A sync
    // flush adds a few bytes to zlib's bound.
    const std::size_t bound = deflateBound(&m_workspaces.front()->stream, uLong(groupRaw)) + 16;
    for (int i = 0; i < threads + 2; ++i) {
        auto room = std::make_unique<Compressed>();
        room->bytes = std::make_unique_for_overwrite<std::uint8_t[]>(bound);
        room->capacity = bound;
        m_rooms.push_back(std::move(room));
    }
    for (auto& workspace : m_workspaces)
        m_threads.emplace_back([this, space = workspace.get()] { work(*space); });
}

PngGroupPool::~PngGroupPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_roomFreed.notify_all();
}

void PngGroupPool::work(Workspace& workspace) {
    const int rooms = int(m_rooms.size());
    for (;;) {
        int group = 0;
        {
            std::unique_lock lock(m_mutex);
            m_roomFreed.wait(lock, [&] {
                return m_stopping || m_nextToTake == m_groupCount ||
                       m_nextToTake < m_released + rooms;
            });
            if (m_stopping || m_nextToTake == m_groupCount)
                return;
            group = m_nextToTake++;
        }
        Compressed& room = *m_rooms[std::size_t(group % rooms)];
        compress(group, workspace, room);
        {
            std::lock_guard lock(m_mutex);
            room.done = true;
        }
        m_groupDone.notify_all();
    }
}

void PngGroupPool::compress(int group, Workspace& workspace, Compressed& out) const {
    const int first = group * m_rowsPerGroup;
    const int count = std::min(m_rowsPerGroup, m_height - first);
    const bool last = group + 1 == m_groupCount;
    auto* raw = reinterpret_cast<std::uint8_t*>(workspace.buffer.get());
    std::uint8_t* pixels = raw + PictureOffset;
    const std::size_t pixelRowBytes = std::size_t(m_width) * 4;
    QImage band(pixels, m_width, count, qsizetype(pixelRowBytes), QImage::Format_RGB32);
    m_rows(first, band);
    const std::size_t rowBytes = 1 + 3 * std::size_t(m_width);
    for (int y = 0; y < count; ++y)
        convertRow(pixels + std::size_t(y) * pixelRowBytes, m_width,
                   raw + std::size_t(y) * rowBytes);
    out.rawSize = rowBytes * std::size_t(count);
    out.adler = std::uint32_t(adler32(1, raw, uInt(out.rawSize)));
    out.ok = false;
    z_stream& stream = workspace.stream;
    if (!workspace.streamReady || deflateReset(&stream) != Z_OK)
        return;
    stream.next_in = raw;
    stream.avail_in = uInt(out.rawSize);
    stream.next_out = out.bytes.get();
    stream.avail_out = uInt(out.capacity);
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    out.ok = (last ? result == Z_STREAM_END : result == Z_OK) && stream.avail_in == 0 &&
             stream.avail_out > 0;
    out.size = out.capacity - stream.avail_out;
}

bool PngGroupPool::next(Group& group) {
    const int rooms = int(m_rooms.size());
    std::unique_lock lock(m_mutex);
    // The caller is done with the group it had last: its room goes to a later group.
    if (m_handed > m_released) {
        m_rooms[std::size_t(m_released % rooms)]->done = false;
        ++m_released;
        m_roomFreed.notify_all();
    }
    Compressed& room = *m_rooms[std::size_t(m_handed % rooms)];
    m_groupDone.wait(lock, [&] { return room.done; });
    ++m_handed;
    group = {room.bytes.get(), room.size, room.adler, room.rawSize};
    return room.ok;
}

} // namespace terravik
