/*
 * Gathers the output paths found in the options, refuses a command line on which two of them
 * resolve to one file identity, and writes finished bytes to disk in one call. CheckOutputFiles
 * walks the list OutputFiles builds and reports a clash by throwing. WriteOutputFiles works apart
 * from that list: its caller hands it names with bytes already complete in memory, and a FileError
 * comes back as an exit status.
 */
#include "cli/output_files.h"

#include "cli/option_values.h"
#include "cli/solve_stop.h"
#include "io/file_access.h"

#include <optional>
#include <utility>

namespace lambrika {

std::vector<OutputFile> OutputFiles(const SolveOptions& o)
{
    const std::pair<const char*, const std::optional<std::string>*> given[] = {
        {"--save", &o.SaveFile},
        {"--bmp", &o.BitmapFile},
        {"--png", &o.PngFile},
        {"--svg", &o.SvgFile},
        {"--worksheet", &o.Variants.WorksheetFile},
        {"--answer-key", &o.Variants.AnswerKeyFile},
        {"--answers", &o.Variants.AnswersFile}};
    std::vector<OutputFile> files;
    for (const auto& [option, path] : given)
        if (*path)
            files.push_back({option, **path});
    return files;
}

void CheckOutputFiles(const SolveOptions& options, int standardOutput)
{
    // When the descriptor has no identity this stays empty, and the comparison with a set target
    // below is then false.
    const std::optional<FileIdentity> out = OpenFileIdentity(standardOutput);
    // Holds pointers into `files`, which is const and therefore cannot reallocate under them.
    std::vector<std::pair<const OutputFile*, FileIdentity>> seen;
    const std::vector<OutputFile> files = OutputFiles(options);
    for (const OutputFile& file : files) {
        const std::optional<FileIdentity> target = SaveTarget(file.Path);
        if (!target || target->CharacterDevice)
            continue;
        if (target == out)
            throw UsageError(std::string(file.Option) + ": " + file.Path +
                             " is the standard output, which carries the report");
        for (const auto& [other, identity] : seen)
            if (identity == *target)
                throw UsageError(std::string(other->Option) + " and " + file.Option +
                                 " name the same file: " + other->Path + ", " + file.Path);
        seen.emplace_back(&file, *target);
    }
}

int WriteOutputFiles(const std::vector<std::pair<std::string, QByteArray>>& files, std::ostream& err)
{
    std::vector<FileBytes> together;
    together.reserve(files.size());
    // Each view borrows the caller's QByteArray memory, so `files` has to stay unchanged until the
    // write returns.
    for (const auto& [path, bytes] : files)
        together.push_back({path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))});
    try {
        WriteFilesTogether(together);
    } catch (const FileError& e) {
        return PrintFileStop(err, e.file(), FileStopReason(e));
    }
    return 0;
}

}  // namespace lambrika
