/*
 * Edits a set of filter strings and one check box, writes them back only on Update, and can put a
 * sample filter on the clipboard.
 */
#include "shell/dialogs/FilterOptionsDialog.h"

#include "resources/dialogs/OptionsDialogs.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"
#include "text/store/Clipboard.h"

#include <algorithm>

namespace jarv {
namespace {

namespace id = FilterOptionsControl;

constexpr int LongestFilter = 80;

void OfferExample(Clipboard& clipboard)
{
    clipboard.PutText("Example Filter (*.x,*,xx,*.xxx) |*.x;*.xx;*.xxx|", MarkKind::Stream);
    Report(Text::ExampleOnClipboard, ReportKind::Refusal);
}

} // namespace

FilterOptionsDialog::FilterOptionsDialog(KitWindow& parent, OptionValues& options, Clipboard& clipboard)
    : DialogBase(parent, FilterOptionsLayout(), HelpNumber::FilterOptions),
      options_(options),
      useDefaults_(*this, id::UseDefaults)
{
    // The fields take consecutive control numbers from FirstFilter on, one per filter and in the
    // same order, which Update relies on.
    for (int control = id::FirstFilter; const std::string& filter : options.Filters) {
        KitEdit& field = filters_.emplace_back(*this, control++);
        field.LimitText(LongestFilter);
        field.SetText(filter);
    }
    useDefaults_.SetChecked(options.UseDefaults);
    // Holds a reference, so the clipboard must outlive the dialog.
    OnClick(id::Example, [&clipboard] { OfferExample(clipboard); });
    OnClick(id::Update, [this] { Update(); });
}

void FilterOptionsDialog::Update()
{
    // With one field per filter, the copy ends exactly at the end of Filters.
    std::ranges::transform(filters_, options_.Filters.begin(), &KitEdit::GetText);
    options_.UseDefaults = useDefaults_.IsChecked();
    EndDialog(true);
}

} // namespace jarv
