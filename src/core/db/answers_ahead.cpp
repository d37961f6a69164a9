#include "core/db/answers_ahead.h"

#include <algorithm>
#include <utility>

namespace morvel {

bool sameValues(const Values& one, const Values& other)
{
    return std::ranges::equal(one, other, [](const Value& left, const Value& right) {
        return left.variant().typeId() == right.variant().typeId() && left.variant() == right.variant();
    });
}

const std::vector<Row>* AnswersAhead::find(const QString& sql, const Values& values) const
{
    const auto found = std::ranges::find_if(
        held, [&](const Answer& answer) { return answer.read.sql == sql && sameValues(answer.read.values, values); });
    return found == held.end() ? nullptr : &found->rows;
}

void AnswersAhead::hold(const Read& read, std::vector<Row> rows)
{
    held.push_back({read, std::move(rows)});
}

std::size_t AnswersAhead::expectAtCommit(const Read& read)
{
    committing.push_back({read, {}});
    return committing.size() - 1;
}

void AnswersAhead::addAtCommit(std::size_t number, const Row& row)
{
    if (number < committing.size())
        committing[number].rows.push_back(row);
}

void AnswersAhead::emptyAtCommit()
{
    for (Answer& answer : committing)
        answer.rows.clear();
}

void AnswersAhead::committed()
{
    for (Answer& answer : std::exchange(committing, {}))
        held.push_back(std::move(answer));
}

} // namespace morvel
