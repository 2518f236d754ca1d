#include "shell/commands/Commands.h"

namespace jarv {

void BindOptionsCommands(CommandTable&, MainFrame&) {}

} // namespace jarv
