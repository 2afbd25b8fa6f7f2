#pragma once

#include <array>
#include <streambuf>

namespace terravik::cli {

// The buffer behind std::cout while a command runs: it writes to a descriptor and keeps the
// system's reason of the first write that failed (a full disk, a reader that closed its
// pipe), so that output that never arrived fails the command instead of passing unseen.
class DescriptorOutput final : public std::streambuf {
public:
    explicit DescriptorOutput(int fd) : m_fd(fd) {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }

    // The errno of the first failed write; 0 while every byte arrived.
    int failure() const { return m_failure; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool drain();

    int m_fd;
    int m_failure = 0;
    std::array<char, 1 << 14> m_buffer{};
};

} // namespace terravik::cli
