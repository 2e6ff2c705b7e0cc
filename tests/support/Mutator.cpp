/*
 * Makes damaged input from good samples and feeds it to a reader that must not raise. One Dice
 * makes all the choices in a fixed order, so the same seed and samples give the same inputs again.
 */
#include "tests/support/Mutator.h"

#include <gtest/gtest.h>

namespace rig {

Dice::Dice() : _engine(qEnvironmentVariableIntValue("ORVANE_SEED")) {}

int rounds(int usual)
{
    // An unset, zero or negative variable counts as 1, so the usual number is the least; with
    // ORVANE_ROUNDS=3, 300 becomes 900.
    return usual * std::max(qEnvironmentVariableIntValue("ORVANE_ROUNDS"), 1);
}

QByteArray mutated(QByteArray bytes, Dice& dice)
{
    static constexpr const char* AWKWARD[] = {"\xff\xff\xff\xff",
                                              "\x7f\xff\xff\xff",
                                              "-9223372036854775808",
                                              "1e999",
                                              "99999999999999999",
                                              "null",
                                              "<",
                                              "&#0;",
                                              "\"",
                                              "\\ud800",
                                              "[[",
                                              "{0}",
                                              "\xe2\x80\xae"};
    do {
        // The place may lie just past the last byte. The + 1 also keeps the divisor in below()
        // above zero when the bytes are empty.
        const int place = dice.below(bytes.size() + 1);
        const int length = 1 + dice.below(dice.oneIn(4) ? 200 : 8);
        const QByteArray awkward = dice.pick(AWKWARD);
        switch (dice.below(5)) {
        case 0: bytes.replace(place, 1, QByteArray(1, static_cast<char>(dice.below(256)))); break;
        case 1: bytes.remove(place, length); break;
        case 2: bytes.insert(place, bytes.mid(dice.below(bytes.size() + 1), length)); break;
        case 3: bytes.insert(place, awkward); break;
        default: bytes.replace(place, awkward.size(), awkward);
        }
    } while (dice.oneIn(2));
    return bytes;
}

void feedMutations(const QList<QByteArray>& samples, const std::function<void(const QByteArray&)>& read,
                   Part part)
{
    Dice dice;
    const int all = rounds(300);
    // Neighbouring parts meet without gap or overlap: of 300 rounds, index 1 of 3 takes 100 up to
    // but not including 200.
    const int first = all * part.index / part.count;
    const int end = all * (part.index + 1) / part.count;
    for (int round = 0; round < end && !testing::Test::HasFailure(); ++round) {
        // The inputs of the parts before are made too, for the dice to come to this part's.
        const QByteArray input = round < samples.size() ? samples[round] : mutated(dice.pick(samples), dice);
        if (round < first)
            continue;
        SCOPED_TRACE(input.toPercentEncoding(" <>/\":,{}").toStdString());
        EXPECT_NO_THROW(read(input));
    }
}

} // namespace rig
