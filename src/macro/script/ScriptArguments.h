#pragma once

#include "macro/script/ScriptNode.h"

#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The arguments of a call, already evaluated. A built-in gives results back by writing into them.
class ScriptArguments {
public:
    explicit ScriptArguments(const ScriptNode& call);

    int Count() const { return static_cast<int>(nodes_.size()); }
    bool CountWithin(int least, int most) const { return Count() >= least && Count() <= most; }
    /// Whether there is such an argument, and it is a text.
    bool IsText(int index) const { return index < Count() && (*this)[index].IsText(); }

    ScriptNode& operator[](int index) const { return *nodes_[static_cast<std::size_t>(index)]; }

    /// The format filled in with the texts of the arguments from the given one on, six at most.
    std::string Format(std::string_view format, int firstValue) const;

private:
    std::vector<ScriptNode*> nodes_;
};

} // namespace jarv
