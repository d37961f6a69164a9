#pragma once

#include <QDateTime>

#include <optional>

namespace morvel {

/// The span of time that a report covers. A side without a bound is open.
struct Period {
    std::optional<QDateTime> from = {};
    std::optional<QDateTime> to = {};
};

} // namespace morvel
