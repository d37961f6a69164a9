#include "core/files.h"
#include "core/language.h"
#include "core/text_keys.h"
#include "support/core/source_folder.h"

#include <QRegularExpression>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace morvel {

namespace {

/// The numbers that the pattern finds in a file of the checkout. None may occur twice.
std::set<int> keysIn(const QString& file, const QString& pattern)
{
    const QString content = QString::fromUtf8(readFile(QString::fromUtf8(sourceFolder()) + u'/' + file));
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    std::set<int> keys;
    for (const auto& match : expression.globalMatch(content)) {
        const int key = match.captured(1).toInt();
        EXPECT_TRUE(keys.insert(key).second) << key << " occurs twice in " << file.toStdString();
    }
    return keys;
}

} // namespace

TEST(GermanTexts, EveryNamedKeyHasAWordingAndEveryWordingAName)
{
    const std::set<int> named = keysIn("src/core/text_keys.h", R"(^\s+\w+ = (\d+),)");
    const std::set<int> worded = keysIn("resources/language/german.lng", R"(^(\d{4})=)");
    ASSERT_FALSE(named.empty());
    EXPECT_THAT(named, testing::ContainerEq(worded));

    const Language builtIn("");
    for (const int key : named)
        EXPECT_FALSE(builtIn.GetLangText(static_cast<Text>(key)).isEmpty()) << key;
}

} // namespace morvel
