// Every run of the tests gives each reader the same few thousand inputs. scripts/fuzz sets MORVEL_FUZZ_SECONDS and
// MORVEL_FUZZ_SEED for a long run on new ones.

#include "mutator.h"
#include "readers.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <unistd.h>

namespace morvel {

void PrintTo(const Reader& reader, std::ostream* out)
{
    *out << reader.name;
}

namespace {

constexpr int inputsOfAShortRun = 2000;
constexpr unsigned secondsOfAHang = 30;

class Fuzz : public testing::TestWithParam<Reader> {
protected:
    /// A crash or a hang ends the process, and so leaves the file with the input behind.
    testing::AssertionResult copesWith(const QByteArray& input)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(input) != input.size())
            return testing::AssertionFailure() << "the input cannot be written";
        alarm(secondsOfAHang);
        const auto disarm = qScopeGuard([] { alarm(0); });
        try {
            GetParam().check(input, path);
            return testing::AssertionSuccess();
        } catch (const std::exception& broken) {
            return testing::AssertionFailure()
                   << "broken: " << broken.what() << "\ninput: " << testing::PrintToString(input.toStdString());
        }
    }

    QTemporaryDir folder;
    QString path = folder.filePath("input");
};

TEST_P(Fuzz, TheReaderCopesWithBadInput)
{
    for (const QByteArray& input : GetParam().samples + GetParam().findings)
        EXPECT_TRUE(copesWith(input));

    const QDeadlineTimer deadline(std::chrono::seconds(qEnvironmentVariableIntValue("MORVEL_FUZZ_SECONDS")));
    const unsigned seed = qEnvironmentVariableIntValue("MORVEL_FUZZ_SEED");
    std::cout << GetParam().name << ": seed " << seed << ", input in " << path.toStdString() << std::endl;
    Mutator mutator(seed, GetParam().samples);
    qint64 count = 0;
    for (; count < inputsOfAShortRun || !deadline.hasExpired(); ++count)
        ASSERT_TRUE(copesWith(mutator.next()));
    std::cout << GetParam().name << ": " << count << " inputs" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Of, Fuzz, testing::ValuesIn(fuzzedReaders()), testing::PrintToStringParamName());

} // namespace
} // namespace morvel
