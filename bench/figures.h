#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace morvel {

using Instant = std::chrono::steady_clock::time_point;

Instant instantNow();
double millisecondsBetween(Instant from, Instant to);
double millisecondsOf(const std::function<void()>& work);

/// Repeated measurements of one thing.
class Samples {
public:
    void add(double value) { values.push_back(value); }

    /// The value that this share of the samples does not exceed.
    double quantile(double share) const;
    double median() const { return quantile(0.5); }

private:
    std::vector<double> values;
};

/// Prints one "name value" line.
void printFigure(const std::string& name, double value);

/// Prints the medians NAME_ms (with the history) and NAME_history (that over the one without).
void printWithHistory(const std::string& name, const Samples& with, const Samples& without);

/// Tells on standard error what the run is doing.
void printProgress(const std::string& text);

} // namespace morvel
