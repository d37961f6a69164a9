#pragma once

#include "core/failure.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

namespace morvel {

/// The test failures that the statement reports, such as a critical log message, kept from failing the test itself.
template <typename Statement>
std::vector<std::string> failuresOf(Statement statement)
{
    testing::TestPartResultArray reported;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        statement();
    }
    std::vector<std::string> messages;
    for (int index = 0; index < reported.size(); ++index)
        messages.push_back(reported.GetTestPartResult(index).message());
    return messages;
}

/// The message of the Failure that the operation throws; empty when it throws none.
template <typename Operation>
std::string failureMessageOf(Operation operation)
{
    try {
        operation();
    } catch (const Failure& failure) {
        return failure.message().toStdString();
    }
    return {};
}

} // namespace morvel
