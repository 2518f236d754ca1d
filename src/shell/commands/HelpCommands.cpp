#include "shell/commands/Commands.h"

namespace jarv {

void BindHelpCommands(CommandTable&, MainFrame&) {}

} // namespace jarv
