#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <random>

namespace rig {

/// Chance that repeats itself: ORVANE_SEED chooses another sequence.
class Dice {
public:
    Dice();

    int below(qsizetype limit) { return static_cast<int>(_engine() % limit); }
    bool oneIn(int count) { return below(count) == 0; }
    auto pick(const auto& choices) { return std::data(choices)[below(std::ssize(choices))]; }

private:
    std::mt19937 _engine;
};

/// The usual number, times ORVANE_ROUNDS.
int rounds(int usual);

/// The bytes with a few of them changed, cut out or repeated.
QByteArray mutated(QByteArray bytes, Dice& dice);

/// One of several equal parts of a run, for a reader too slow to take the whole in one process.
struct Part {
    int index = 0;
    int count = 1;
};

/// Gives the reader each sample and then many mutations of them, up to the first failure. A part gets the
/// very inputs that it would get in the whole run.
void feedMutations(const QList<QByteArray>& samples, const std::function<void(const QByteArray&)>& read,
                   Part part = {});

} // namespace rig
