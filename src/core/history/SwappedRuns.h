#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace terravik {

// The elements of one array that a step changed, kept as the values the document does not
// hold at the moment: before the step while it is done, after it while it is undone. Undo and
// redo are then the same swap, and a step costs only what it changed.
template <class T> class SwappedRuns {
public:
    // Notes every index below `size` where before(i) and after(i) differ, keeping before's
    // values. Changes closer together than the cost of a new run share one.
    template <class Before, class After>
    void capture(std::size_t size, const Before& before, const After& after) {
        auto nextDifference = [&](std::size_t i) {
            while (i < size && before(i) == after(i))
                ++i;
            return i;
        };
        captureFrom(size, before, after, nextDifference);
    }

    // The same over two plain arrays, passing over equal stretches a block at a time: a step
    // that changed a few cells compares the whole map in a fraction of the time.
    void capture(const T* before, const T* after,
                 std::size_t size) requires std::has_unique_object_representations_v<T> {
        constexpr std::size_t Block = 256;
        auto nextDifference = [=](std::size_t i) {
            while (i % Block != 0 && i < size && before[i] == after[i])
                ++i;
            while (i + Block <= size && std::memcmp(before + i, after + i, Block * sizeof(T)) == 0)
                i += Block;
            while (i < size && before[i] == after[i])
                ++i;
            return i;
        };
        captureFrom(
            size, [before](std::size_t i) { return before[i]; },
            [after](std::size_t i) { return after[i]; }, nextDifference);
    }

    // Exchanges the kept values with the document's; element(i) gives the document's T&.
    template <class Element> void swapInto(const Element& element) {
        std::size_t value = 0;
        for (const Run& run : m_runs)
            for (std::uint32_t k = 0; k < run.count; ++k)
                std::swap(element(std::size_t(run.first) + k), m_values[value++]);
    }

    // Calls visit(i, kept) for every index a run covers, with the value kept for it.
    template <class Visit> void forEach(const Visit& visit) const {
        std::size_t value = 0;
        for (const Run& run : m_runs)
            for (std::uint32_t k = 0; k < run.count; ++k)
                visit(std::size_t(run.first) + k, m_values[value++]);
    }

    bool empty() const { return m_runs.empty(); }
    std::size_t bytes() const {
        return m_runs.capacity() * sizeof(Run) + m_values.capacity() * sizeof(T);
    }

private:
    template <class Before, class After, class NextDifference>
    void captureFrom(std::size_t size, const Before& before, const After& after,
                     const NextDifference& nextDifference) {
        constexpr std::size_t Join = std::max<std::size_t>(1, sizeof(Run) / sizeof(T));
        for (std::size_t i = nextDifference(0); i < size; i = nextDifference(i)) {
            std::size_t last = i;
            for (std::size_t j = i + 1; j < size && j - last <= Join; ++j)
                if (!(before(j) == after(j)))
                    last = j;
            m_runs.push_back({std::uint32_t(i), std::uint32_t(last - i + 1)});
            for (std::size_t k = i; k <= last; ++k)
                m_values.push_back(before(k));
            i = last + 1;
        }
        m_runs.shrink_to_fit();
        m_values.shrink_to_fit();
    }

    struct Run {
        std::uint32_t first;
        std::uint32_t count;
    };
    std::vector<Run> m_runs;
    std::vector<T> m_values;
};

} // namespace terravik
