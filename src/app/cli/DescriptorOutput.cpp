#include "app/cli/DescriptorOutput.h"

#include <cerrno>
#include <unistd.h>

namespace terravik::cli {

bool DescriptorOutput::drain() {
    const char* next = pbase();
    while (next < pptr() && !m_failure) {
        ssize_t written = ::write(m_fd, next, std::size_t(pptr() - next));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            m_failure = written < 0 ? errno : EIO;
        else
            next += written;
    }
    // What could not be written is dropped: the command fails on it, and writing on would
    // only fail again.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return !m_failure;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync() {
    return drain() ? 0 : -1;
}

} // namespace terravik::cli
