#include "app/cli/StandardStreams.h"

#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"

#include <cerrno>
#include <charconv>
#include <system_error>
#include <unistd.h>

namespace terravik::cli {

namespace {

constexpr std::size_t StandardInputLimit = std::size_t(64) << 20;
constexpr char StandardInputName[] = "стандартный ввод";
constexpr char StandardOutputName[] = "стандартный вывод";

// /dev/stdout and its kin name a descriptor the tool was given. It is written as it stands:
// reopening the file behind it would cut a file the shell opened for appending.
std::optional<int> namedDescriptor(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().string();
    if (text == "/dev/stdout")
        return STDOUT_FILENO;
    if (text == "/dev/stderr")
        return STDERR_FILENO;
    for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!text.starts_with(folder))
            continue;
        std::string_view number = std::string_view(text).substr(folder.size());
        int fd = -1;
        auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), fd);
        if (failure == std::errc() && end == number.data() + number.size() && !number.empty())
            return fd;
    }
    return std::nullopt;
}

// A disk (a block device) is no place for a picture: it stays an existing file, refused.
bool isDevice(const std::filesystem::path& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    using std::filesystem::file_type;
    return !error && (status.type() == file_type::character || status.type() == file_type::fifo);
}

Error streamError(const std::filesystem::path& name, const std::string& what) {
    return Error(name.string() + ": " + what);
}

Status writeToDescriptor(int fd, const std::filesystem::path& name, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return streamError(name, "не удалось записать: " + systemReason(errno));
        }
        done += std::size_t(n);
    }
    return {};
}

} // namespace

InputSource inputSource(const CommandLine& line, std::size_t operand) {
    if (line.operands[operand] == StandardStreamOperand)
        return {StandardInputName, true};
    return {operandPath(line, operand), false};
}

OutputTarget outputTarget(const CommandLine& line, std::size_t operand) {
    if (line.operands[operand] == StandardStreamOperand)
        return {StandardOutputName, STDOUT_FILENO, false};
    std::filesystem::path path = operandPath(line, operand);
    std::optional<int> descriptor = namedDescriptor(path);
    return {path, descriptor, !descriptor && isDevice(path)};
}

Result<Bytes> readInput(const InputSource& source) {
    if (!source.standardInput)
        return readFileBytes(source.path);
    Bytes bytes;
    std::uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return streamError(source.path, "ошибка чтения: " + systemReason(errno));
        }
        if (n == 0)
            return bytes;
        if (bytes.size() + std::size_t(n) > StandardInputLimit)
            return streamError(source.path, "больше " + std::to_string(StandardInputLimit >> 20) +
                                                " МБ, это не рисунок карты");
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

Status checkOutputFree(const OutputTarget& target, bool force) {
    if (target.isStream())
        return {};
    return checkNewFile(target.path, force);
}

Status writeOutput(const OutputTarget& target, const Bytes& bytes) {
    if (target.descriptor)
        return writeToDescriptor(*target.descriptor, target.path, bytes);
    if (target.device)
        return writeFileBytes(target.path, bytes);
    return writeFileAtomically(target.path, bytes);
}

} // namespace terravik::cli
