#include "language/dialogs/SpellOptionsDialog.h"

#include "language/spelling/SpellChecker.h"
#include "resources/dialogs/SpellingDialogs.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv {

namespace id = SpellOptionsControl;

SpellOptionsDialog::SpellOptionsDialog(KitWindow& parent, SpellChecker& checker)
    : DialogBase(parent, SpellOptionsLayout(), HelpNumber::SpellOptions, Placement::Centred),
      checker_(checker),
      settings_(checker.Settings()),
      currentDefault_(*this, id::CurrentDefault),
      dictionaries_(*this, id::Dictionaries),
      setDefault_(*this, id::SetDefault)
{
    BindFlag(id::Html, settings_.html);
    BindFlag(id::English, settings_.rules.english);
    BindFlag(id::Numbers, settings_.rules.numbers);
    BindFlag(id::Capitals, settings_.rules.capitals);
    BindFlag(id::Character, settings_.rules.character);

    ListDictionaries();
    dictionaries_.OnSelect([this] { setDefault_.SetEnabled(dictionaries_.Selection().has_value()); });
    dictionaries_.OnDoubleClick([this] { OnSetDefault(); });
    setDefault_.OnClick([this] { OnSetDefault(); });
    setDefault_.SetEnabled(false);
}

bool SpellOptionsDialog::OnOk()
{
    if (changed_)
        checker_.ApplySettings(settings_);
    else
        OnCancel();
    return changed_;
}

void SpellOptionsDialog::BindFlag(int control, bool& flag)
{
    KitCheckBox& box = flags_.emplace_back(*this, control);
    box.SetChecked(flag);
    box.OnClick([this, &box, &flag] {
        flag = box.IsChecked();
        changed_ = true;
    });
}

void SpellOptionsDialog::ListDictionaries()
{
    const std::string directory = TheOptions->Directory(ProgramDirectory::Spelling);
    for (const std::string& name : FindFiles(directory, "*.DIC", CaseMode::Ignore)) {
        if (EqualsNoCase(name, CustomDictionaryName))
            continue;
        if (const auto title = SpellDictionary::ReadTitle(JoinPath(directory, name)))
            files_.push_back({name, *title});
    }
    std::ranges::stable_sort(files_, LessNoCase, &DictionaryFile::title);

    for (const auto& [name, title] : files_) {
        dictionaries_.Add(title);
        if (EqualsNoCase(name, settings_.dictionary))
            currentDefault_.SetText(title);
    }
}

void SpellOptionsDialog::OnSetDefault()
{
    const std::optional<int> selection = dictionaries_.Selection();
    if (!selection)
        return;
    settings_.dictionary = files_[*selection].name;
    changed_ = true;
    currentDefault_.SetText(files_[*selection].title);
    dictionaries_.Select(std::nullopt);
    setDefault_.SetEnabled(false);
}

} // namespace jarv
