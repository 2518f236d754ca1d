#include "macro/script/LibraryBuiltIns.h"

#include "kit/system/Clock.h"
#include "kit/system/FileSystem.h"
#include "macro/script/ScriptArguments.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>

namespace jarv {
namespace {

constexpr ScriptInt Done = 1;
constexpr ScriptInt Failed = -1;

/// The usual check: so many arguments, of which the first is a text.
bool TextFirst(const ScriptArguments& arguments, int count)
{
    return arguments.Count() == count && arguments.IsText(0);
}

// Texts.

ScriptInt Atoi(const ScriptArguments& arguments)
{
    if (!TextFirst(arguments, 1))
        return Failed;
    return arguments[0].value = ScriptNumber(arguments[0].ValueText());
}

ScriptInt Sprintf(const ScriptArguments& arguments)
{
    if (!arguments.IsText(0) || !arguments.IsText(1))
        return Failed;
    std::string format = arguments[1].ValueText();
    for (std::size_t at = 0; (at = format.find("\\n", at)) != std::string::npos;)
        format.replace(at, 2, " \n");
    arguments[0].SetText(arguments.Format(format, 2));
    return Done;
}

ScriptInt Strcat(const ScriptArguments& arguments)
{
    if (!TextFirst(arguments, 2))
        return Failed;
    arguments[0].SetText(arguments[0].TextAsWritten() + arguments[1].ValueText());
    return Done;
}

ScriptInt Strcpy(const ScriptArguments& arguments)
{
    if (!TextFirst(arguments, 2))
        return Failed;
    arguments[0].SetText(arguments[1].ValueText());
    return Done;
}

ScriptInt Strlen(const ScriptArguments& arguments)
{
    if (!TextFirst(arguments, 1) || !arguments[0].text)
        return Failed;
    return static_cast<ScriptInt>(arguments[0].text->size());
}

/// Of the first characters that differ; the end of a text counts as 0.
ScriptInt Difference(const std::string& a, const std::string& b)
{
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
    return Wrapped(static_cast<unsigned char>(a[at]) - static_cast<unsigned char>(b[at]));
}

ScriptInt Strcmp(const ScriptArguments& arguments)
{
    if (arguments.Count() != 2)
        return Failed;
    return Difference(arguments[0].ValueText(), arguments[1].ValueText());
}

ScriptInt Stricmp(const ScriptArguments& arguments)
{
    if (arguments.Count() != 2)
        return Failed;
    return Difference(ToUpper(arguments[0].ValueText()), ToUpper(arguments[1].ValueText()));
}

template <std::string (*Convert)(std::string_view)>
ScriptInt ChangeCase(const ScriptArguments& arguments)
{
    if (!TextFirst(arguments, 1))
        return Failed;
    if (arguments[0].text)
        arguments[0].SetText(Convert(*arguments[0].text));
    return Done;
}

// Files and directories.

ScriptInt Access(const ScriptArguments& arguments)
{
    enum Mode { Execute = 1, Write = 2, Read = 4 };

    if (!TextFirst(arguments, 2))
        return Failed;
    const std::string path = arguments[0].ValueText();
    const ScriptInt mode = arguments[1].value;
    const bool allowed = FileExists(path) && (!(mode & Execute) || IsExecutable(path) || IsDirectory(path)) &&
                         (!(mode & Write) || IsWritable(path)) && (!(mode & Read) || IsReadable(path));
    return allowed ? 0 : Failed;
}

ScriptInt Chdir(const ScriptArguments& arguments)
{
    if (!TextFirst(arguments, 1) || !arguments[0].text)
        return Failed;
    return ChangeDirectory(*arguments[0].text);
}

ScriptInt Getcwd(const ScriptArguments& arguments)
{
    if (!TextFirst(arguments, 1))
        return Failed;
    arguments[0].SetText(CurrentDirectory());
    return Done;
}

/// There is one drive, and its number is 0.
ScriptInt Getdisk(const ScriptArguments&)
{
    return 0;
}

ScriptInt Setdisk(const ScriptArguments& arguments)
{
    constexpr ScriptInt DriveCount = 1;
    return arguments.Count() == 1 ? DriveCount : Failed;
}

ScriptInt Splitpath(const ScriptArguments& arguments)
{
    enum Found { Wildcards = 1, Extension = 2, Name = 4, Directory = 8 };

    if (!arguments.CountWithin(1, 5) || !arguments.IsText(0))
        return Failed;
    const std::string path = arguments[0].ValueText();
    const PathParts file(ShortName(path));
    const std::string drive;
    const std::string directory = path.substr(0, path.size() - file.nameExt.size());

    int index = 0;
    for (const std::string& part : {drive, directory, file.name, file.ext})
        if (arguments.IsText(++index))
            arguments[index].SetText(part);

    return Wrapped((file.nameExt.find_first_of("*?") != std::string::npos ? Wildcards : 0) |
                   (file.ext.empty() ? 0 : Extension) | (file.name.empty() ? 0 : Name) |
                   (directory.empty() ? 0 : Directory));
}

// The clock.

ScriptInt StoreNumbers(const ScriptArguments& arguments, std::initializer_list<int> numbers)
{
    int index = 0;
    for (const int number : numbers)
        if (index < arguments.Count())
            arguments[index++].value = Wrapped(number);
    return Done;
}

ScriptInt Date(const ScriptArguments& arguments)
{
    if (!arguments.CountWithin(1, 5))
        return Failed;
    const std::tm today = LocalTime(std::time(nullptr));
    return StoreNumbers(arguments, {today.tm_year + 1900, today.tm_mon + 1, today.tm_mday});
}

ScriptInt Time(const ScriptArguments& arguments)
{
    using namespace std::chrono;

    if (!arguments.CountWithin(1, 4))
        return Failed;
    const auto moment = system_clock::now();
    const std::tm now = LocalTime(system_clock::to_time_t(moment));
    const auto hundredths = static_cast<int>(moment.time_since_epoch() % 1s / 10ms);
    return StoreNumbers(arguments, {now.tm_hour, now.tm_min, now.tm_sec, hundredths});
}

struct NamedBuiltIn {
    std::string_view name;
    LibraryBuiltIn function;
};

constexpr NamedBuiltIn BuiltIns[] = {
    {"access", Access},
    {"atoi", Atoi},
    {"chdir", Chdir},
    {"date", Date},
    {"getcwd", Getcwd},
    {"getdisk", Getdisk},
    {"setdisk", Setdisk},
    {"splitpath", Splitpath},
    {"sprintf", Sprintf},
    {"strcat", Strcat},
    {"strcmp", Strcmp},
    {"strcpy", Strcpy},
    {"stricmp", Stricmp},
    {"strlen", Strlen},
    {"strlwr", ChangeCase<ToLower>},
    {"strupr", ChangeCase<ToUpper>},
    {"time", Time},
};

} // namespace

LibraryBuiltIn FindLibraryBuiltIn(std::string_view name)
{
    for (const NamedBuiltIn& builtIn : BuiltIns)
        if (EqualsNoCase(builtIn.name, name))
            return builtIn.function;
    return nullptr;
}

} // namespace jarv
