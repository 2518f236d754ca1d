#include "language/dialogs/QuickSearchDialog.h"

#include "language/help/QuickHelp.h"
#include "resources/dialogs/QuickHelpDialogs.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr int LongestKeyword = 60;

} // namespace

QuickSearchDialog::QuickSearchDialog(KitWindow& parent, QuickHelp& quickHelp)
    : DialogBase(parent, QuickSearchLayout(), HelpNumber::QuickSearch, Placement::Centred),
      quickHelp_(quickHelp),
      keyword_(*this, QuickSearchControl::Keyword, "JarvHlp.his", TextEncoding::Document),
      matches_(*this, QuickSearchControl::Matches),
      ok_(*this, DialogButton::Ok)
{
    // The word from a document may be longer than one that can be typed.
    keyword_.LimitText(std::max(LongestKeyword, static_cast<int>(quickHelp.Keyword().size())));
    keyword_.SetEditText(quickHelp.Keyword());
    keyword_.OnEditChange([this] { EnableOk(); });
    keyword_.OnSelect([this] { EnableOk(); });
    matches_.OnDoubleClick([this] {
        if (OnOk())
            EndDialog(true);
    });
    EnableOk();
    ShowMatches();
}

std::optional<int> QuickSearchDialog::Run()
{
    return RunModal() ? matches_.Selection() : std::nullopt;
}

bool QuickSearchDialog::OnOk()
{
    const std::string keyword = keyword_.GetEditText();
    if (keyword.empty())
        return Refuse(Text::NoKeywordGiven);
    if (keyword == quickHelp_.Keyword())
        return true;
    quickHelp_.Search(keyword);
    ShowMatches();
    return false;
}

void QuickSearchDialog::ShowMatches()
{
    matches_.Clear();
    for (const QuickHelpMatch& match : quickHelp_.Matches())
        matches_.Add(match.title);
    if (matches_.Count() > 0) {
        matches_.Select(0);
        matches_.SetFocus();
    } else {
        keyword_.SetFocus();
        keyword_.SelectAll();
    }
}

void QuickSearchDialog::EnableOk()
{
    ok_.SetEnabled(!keyword_.GetEditText().empty());
}

} // namespace jarv
