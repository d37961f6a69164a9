#include "figures.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>

namespace morvel {

Instant instantNow()
{
    return std::chrono::steady_clock::now();
}

double millisecondsBetween(Instant from, Instant to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double millisecondsOf(const std::function<void()>& work)
{
    const Instant start = instantNow();
    work();
    return millisecondsBetween(start, instantNow());
}

double Samples::quantile(double share) const
{
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    return sorted.at(std::size_t(std::ceil(share * double(sorted.size()))) - 1);
}

void printFigure(const std::string& name, double value)
{
    std::cout << name << ' ' << std::fixed << std::setprecision(value == std::round(value) ? 0 : 2) << value
              << std::endl;
}

void printWithHistory(const std::string& name, const Samples& with, const Samples& without)
{
    printFigure(name + "_ms", with.median());
    printFigure(name + "_history", with.median() / without.median());
}

void printProgress(const std::string& text)
{
    std::cerr << "# " << text << std::endl;
}

} // namespace morvel
