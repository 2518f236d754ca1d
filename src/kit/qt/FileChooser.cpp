/*
 * Runs Qt's file dialog for a request and returns the chosen paths as bytes, with the state of the
 * read-only box. Qt handles paths as QString while a file name is bytes, so BytesOf turns each
 * path back before it is tested or returned. Pressing the button leads to accept, which shows the
 * matches of a pattern, closes the dialog itself, or leaves the decision to Qt. The chooser refers
 * to the request without copying it, so the request must outlive the dialog.
 */
#include "kit/qt/Convert.h"
#include "kit/qt/Modal.h"
#include "kit/system/CodePage.h"
#include "kit/system/FileSystem.h"
#include "kit/ui/CommonDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>
#include <filesystem>

namespace jarv {
namespace {

// The description "Text " with the patterns *.txt and *.* becomes "Text (*.txt *)".
QString NameFilter(const QString& description, QStringList patterns)
{
    // To Qt, *.* matches only names with a dot in them, while * takes every name.
    std::ranges::replace(patterns, QStringLiteral("*.*"), QStringLiteral("*"));
    return QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns.join(u' '));
}

QStringList NameFilters(const std::vector<FileFilter>& filters)
{
    QStringList result;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const std::string& pattern : filter.patterns)
            patterns << qt::ToQt(pattern);
        result << NameFilter(qt::ToQt(filter.description), patterns);
    }
    return result;
}

/// Qt lists no name that is not UTF-8. Typed as Jarv shows it, such a name stands for its file.
std::optional<std::string> UnlistedFile(const QString& path)
{
    const QFileInfo shown(path);
    std::error_code error;
    // A directory that cannot be opened gives an end iterator here, so the loop is skipped and
    // nothing is found.
    for (const auto& entry : std::filesystem::directory_iterator(shown.path().toStdString(), error)) {
        const std::string name = entry.path().filename().string();
        // Valid names are skipped because Qt lists those itself. If two names look the same once
        // converted, the first one met is taken.
        if (!IsValidUtf8(name) && qt::ToQt(name) == shown.fileName())
            return entry.path().string();
    }
    return std::nullopt;
}

/// Qt's file dialog with a read-only box, and with a name field that also takes patterns and new names.
class FileChooser : public QFileDialog {
public:
    // The proposal is cleaned just as BytesOf cleans a path, so that the two can be compared:
    // "/a/" and "x.txt" join to "/a//x.txt" and end as "/a/x.txt".
    FileChooser(QWidget* parent, const FileRequest& request)
        : QFileDialog(parent),
          request_(request),
          proposal_(QDir::cleanPath(qt::ToQt(request.directory) + u'/' + qt::ToQt(request.proposedName)))
    {
        // The question is asked about the file that will be written, whose name Qt may not know.
        setOptions(DontUseNativeDialog | HideNameFilterDetails | DontResolveSymlinks | DontConfirmOverwrite);
        setWindowTitle(qt::ToQt(request.title));
        qt::SetHelpNumber(*this, request.helpNumber);
        setDirectory(qt::ToQt(request.directory));
        if (!request.filters.empty())
            setNameFilters(NameFilters(request.filters));

        FitColumns();

        // Only Qt's own dialog has a child of this name, so the option against the native dialog
        // must be set before.
        nameField_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (request.kind == FileRequest::Kind::SaveAs) {
            setAcceptMode(AcceptSave);
            selectFile(qt::ToQt(request.proposedName));
        } else {
            SetUpForOpening();
        }
        nameField_->selectAll();
    }

    FileChoice Choice() const
    {
        // A save dialog has no box, and its choice is never read-only.
        FileChoice choice{.readOnly = readOnly_ && readOnly_->isChecked()};
        for (const QString& path : selectedFiles())
            choice.paths.push_back(BytesOf(path));
        return choice;
    }

    // A lone pattern changes the list and keeps the dialog open. Paths that all pass Opens close
    // it through QDialog::accept, past Qt's own checks, which would refuse a name that Qt cannot
    // find. The rest, such as a directory to enter or a file to save, goes to Qt, unless
    // MayReplace says no and the dialog stays open.
    void accept() override
    {
        const QStringList paths = selectedFiles();
        if (paths.size() == 1 && IsPattern(QFileInfo(paths.front())))
            ShowMatches(QFileInfo(paths.front()));
        else if (!paths.empty() &&
                 std::ranges::all_of(paths, [this](const QString& path) { return Opens(path); }))
            QDialog::accept();
        else if (MayReplace(paths))
            QFileDialog::accept();
    }

private:
    std::string BytesOf(const QString& path) const
    {
        const QString clean = QDir::cleanPath(path);
        // The request still has the exact bytes of the proposed name, which may not survive the
        // way through QString. Without a proposed name, proposal_ is just the directory, so it
        // must not match here.
        if (clean == proposal_ && !request_.proposedName.empty())
            return request_.directory + (request_.directory.ends_with('/') ? "" : "/") +
                   request_.proposedName;
        std::string bytes = clean.toStdString();
        // The directory is searched only when no file has these bytes as its name. If that finds
        // nothing either, the name is a new one and stays UTF-8.
        if (!FileExists(bytes))
            return UnlistedFile(clean).value_or(std::move(bytes));
        return bytes;
    }

    bool MayReplace(const QStringList& paths) const
    {
        if (request_.kind != FileRequest::Kind::SaveAs || paths.size() != 1 || !request_.mayReplace)
            return true;
        const std::string path = BytesOf(paths.front());
        const std::optional<FileStatus> status = StatusOf(path);
        // A directory passes without a question, because Qt enters it instead of writing to it.
        return !status || status->isDirectory || request_.mayReplace(path);
    }

    static bool IsPattern(const QFileInfo& path)
    {
        // An existing file whose name contains a star is a file, not a pattern.
        return !path.exists() && (path.fileName().contains(u'*') || path.fileName().contains(u'?'));
    }

    static bool CanBeFile(const QString& path)
    {
        const QFileInfo info(path);
        // A new name counts too, as long as its directory exists.
        return !info.isDir() && info.dir().exists();
    }

    /// Without asking Qt, which knows no file whose name is not UTF-8.
    bool Opens(const QString& path) const
    {
        if (request_.kind == FileRequest::Kind::SaveAs || !CanBeFile(path))
            return false;
        const std::optional<FileStatus> status = StatusOf(BytesOf(path));
        // Unless the file must exist, a name without a file is accepted as well.
        return !request_.mustExist || (status && !status->isDirectory);
    }

    /// Qt's own widths cut every size and date short.
    void FitColumns()
    {
        enum { Name, Size, Type };
        QHeaderView& header = *findChild<QTreeView*>(QStringLiteral("treeView"))->header();
        header.hideSection(Type);
        header.setStretchLastSection(false);
        // With 0, only the rows in view are measured, so a large directory does not slow this
        // down.
        header.setResizeContentsPrecision(0);
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
        // This must follow the call for all sections, which would otherwise undo it.
        header.setSectionResizeMode(Name, QHeaderView::Stretch);
    }

    void SetUpForOpening()
    {
        setFileMode(request_.kind == FileRequest::Kind::OpenSeveral ? ExistingFiles : ExistingFile);

        readOnly_ = new QCheckBox(QStringLiteral("&Read Only"), this);
        readOnly_->setChecked(request_.readOnly);
        auto* grid = static_cast<QGridLayout*>(layout());
        // The row count is the index of the first free row, so the box goes below everything that
        // Qt has placed.
        grid->addWidget(readOnly_, grid->rowCount(), 1);

        // Qt grays the button for any name that is not a file's.
        QPushButton* open = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        // Slots run in the order of their connection, so this one comes after Qt's and has the
        // last word on the button.
        connect(nameField_, &QLineEdit::textChanged, open, [open](const QString& text) {
            if (!text.isEmpty())
                open->setEnabled(true);
        });
        // Set after the connection, so that a proposed name enables the button too.
        nameField_->setText(qt::ToQt(request_.proposedName));
    }

    void ShowMatches(const QFileInfo& pattern)
    {
        const QString patterns = pattern.fileName();
        const QString filter = NameFilter(patterns, patterns.split(u';', Qt::SkipEmptyParts));
        if (pattern.dir().exists())
            setDirectory(pattern.dir());
        // Qt applies the first filter, so the typed one leads. The others come from the request
        // again, so earlier patterns do not pile up.
        setNameFilters(QStringList{filter} + NameFilters(request_.filters));
        nameField_->setText(patterns);
        nameField_->selectAll();
    }

    const FileRequest& request_;
    const QString proposal_;
    QLineEdit* nameField_ = nullptr;
    // Stays null in a save dialog.
    QCheckBox* readOnly_ = nullptr;
};

} // namespace

std::optional<FileChoice> RunFileDialog(KitWindow& owner, const FileRequest& request)
{
    FileChooser chooser(qt::DialogParent(&owner), request);
    // Cancelling and accepting without a path both count as no choice.
    if (!qt::RunModal(chooser) || chooser.selectedFiles().empty())
        return std::nullopt;
    return chooser.Choice();
}

} // namespace jarv
