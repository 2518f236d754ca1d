#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace jarv::test {

/// Answers each modal dialog and popup menu as it opens, with what the test said to do.
class Expectations : public QObject {
public:
    struct Expectation {
        std::string description;
        std::function<bool(QWidget&)> matches;
        std::function<void(QWidget&)> answer;
        bool endsByItself = false;
    };

    Expectations();
    /// Fails the test for those that were never met.
    ~Expectations() override;

    /// One that is added while a dialog is being answered comes before those that are left from outside.
    void Add(Expectation expectation);

    bool IsAnswering() const { return levels_.size() > 1; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QWidget& window);
    std::deque<Expectation>* NextInLine();

    std::vector<std::deque<Expectation>> levels_{1};
};

} // namespace jarv::test
