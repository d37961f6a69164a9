#pragma once

#include <QString>

#include <vector>

namespace morvel {

/// One line of a report of labels and values, as it is shown and printed.
struct ReportRow {
    /// Only the screen tells these apart; paper gets the texts as they are.
    enum class Look { Plain, Strong, Rule, DoubleRule };

    QString category = {}; ///< the category's number on the first row of its block
    QString label = {};
    QString value = {};
    Look look = Look::Plain;
};

using ReportRows = std::vector<ReportRow>;

} // namespace morvel
