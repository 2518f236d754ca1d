/*
 * Writes a halibut source file into the sandbox, has halibut compile it to WinHelp there, and
 * stores the result under the name asked for.
 */
#include "support/HelpFiles.h"

#include <cstdlib>
#include <stdexcept>

namespace jarv::test {

std::string MakeWinHelpFile(const Sandbox& sandbox, std::string_view name, const std::string& title,
                            const std::vector<std::string>& keywords)
{
    std::string source = "\\title " + title + "\n\n";
    // Keywords go in as they are, so halibut reads a backslash or brace in them as markup.
    for (std::size_t n = 0; n < keywords.size(); ++n) {
        source += "\\U Topic " + std::to_string(n) + "\n\nAll \\e{about} \\i{" + keywords[n] + "}.\n\n";
        source += "\\c first();\n\\c   second();\n\n";
    }
    const std::string command = "cd '" + sandbox.HomePath("") + "' && halibut --winhelp=made.hlp made.but";
    sandbox.Write(sandbox.HomePath("made.but"), source);
    // The "&&" in the command makes a failed cd count as a failure too, so no stale output is
    // taken for the new one.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("halibut failed");
    return sandbox.Write(name, sandbox.Read(sandbox.HomePath("made.hlp")));
}

} // namespace jarv::test
