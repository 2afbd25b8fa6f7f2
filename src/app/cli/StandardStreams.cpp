#include "app/cli/StandardStreams.h"

#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "core/common/InterfaceText.h"
#include "core/common/SafeFileSet.h"
#include "render/PictureFile.h"

#include <charconv>
#include <system_error>
#include <unistd.h>

namespace terravik::cli {

namespace {

constexpr char StandardInputName[] = MARKED_TEXT("cli", "стандартный ввод");
constexpr char StandardOutputName[] = MARKED_TEXT("cli", "стандартный вывод");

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

} // namespace

InputSource inputSource(const CommandLine& line, std::size_t operand) {
    if (line.operands[operand] == StandardStreamOperand)
        return {interfaceText("cli", StandardInputName), true};
    return {operandPath(line, operand), false};
}

OutputTarget outputTarget(const CommandLine& line, std::size_t operand) {
    if (line.operands[operand] == StandardStreamOperand)
        return {interfaceText("cli", StandardOutputName), STDOUT_FILENO, false};
    std::filesystem::path path = operandPath(line, operand);
    std::optional<int> descriptor = namedDescriptor(path);
    return {path, descriptor, !descriptor && isDevice(path)};
}

Result<Bytes> readInput(const InputSource& source) {
    // A stream is read only as far as a file may go.
    if (!source.standardInput)
        return readFileBytes(source.path, MaxPictureFileSize);
    return readAll(STDIN_FILENO, source.path, MaxPictureFileSize);
}

Status checkOutputFree(const OutputTarget& target, bool force) {
    if (target.isStream())
        return {};
    return checkNewFile(target.path, force);
}

Status writeOutput(const OutputTarget& target, const Bytes& bytes) {
    if (target.descriptor) {
        if (Status written = writeAll(*target.descriptor, bytes); !written)
            return Error(describeFile(target.path) + INTERFACE_TEXT("cli", ": ошибка записи: ") +
                         written.message());
        return {};
    }
    if (target.device)
        return writeFileBytes(target.path, bytes);
    return saveFileSafely(target.path, bytes);
}

} // namespace terravik::cli
