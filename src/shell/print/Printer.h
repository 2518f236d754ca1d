#pragma once

#include "kit/ui/KitPrinter.h"

#include <optional>

namespace jarv {

class CommandTable;
class Document;

/// Runs the print dialogs and prints documents, with a dialog to cancel from.
class Printer {
public:
    explicit Printer(KitWindow& owner) : owner_(owner) {}

    /// What is set up here holds for the next print only.
    void PrintSetup();
    /// Offers the marked lines when there are any. A failure is reported.
    void PrintDocument(const Document& document);

private:
    KitPrinter& Device();

    KitWindow& owner_;
    /// Made when it is needed: asking the desktop for its printers can take a while.
    std::optional<KitPrinter> device_;
    PrintChoice choice_;
};

void BindPrintCommands(CommandTable& table, Printer& printer);

} // namespace jarv
