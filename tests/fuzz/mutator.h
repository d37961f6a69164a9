#pragma once

#include <QByteArrayList>

#include <random>

namespace morvel {

/// Makes bad input out of good samples. The same seed gives the same inputs.
class Mutator {
public:
    Mutator(unsigned seed, QByteArrayList samples) : random(seed), samples(std::move(samples)) {}

    QByteArray next();

private:
    qsizetype below(qsizetype limit);
    QByteArray pieceOf(const QByteArray& bytes);
    void mutate(QByteArray& input);

    std::mt19937 random;
    QByteArrayList samples;
};

} // namespace morvel
