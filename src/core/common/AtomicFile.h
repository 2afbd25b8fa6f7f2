#pragma once

#include "core/common/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace terravik {

// A file written piece by piece through a temporary file in the target's folder, which
// replaces the target only on commit, complete and flushed. Dropped without a commit, or after
// a failed write, it removes the temporary file and leaves the target as it was. For files too
// large to be built in memory first; writeFileAtomically does the same for whole byte blocks.
class AtomicFile {
public:
    static Result<std::unique_ptr<AtomicFile>> create(const std::filesystem::path& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    Status write(const std::uint8_t* bytes, std::size_t size);
    Status commit();

private:
    AtomicFile(std::filesystem::path target, std::string temporary, int fd);
    Status fail(const std::string& reason);

    std::filesystem::path m_target;
    std::string m_temporary;
    int m_fd;
    Status m_status; // the first failure, which every later call returns
};

} // namespace terravik
