/*
 * Checks how the text of a web answer is sorted into codes and data, and that the callbacks given
 * out by LatestRequest fall silent once a newer request starts, the request is cancelled or the
 * LatestRequest itself is gone.
 */
#include "common/bus/LatestRequest.h"
#include "common/bus/WebAnswer.h"

TEST(WebAnswers, OnlyTheWholeTextIsACode)
{
    using WebAnswer::Kind;
    const struct {
        QString answer;
        Kind kind;
        // True for -102 and for the HTTP statuses, but not for -100 and -101, though those are
        // codes too.
        bool bare;
    } cases[] = {
        {"", Kind::Empty, false},        {"-100", Kind::Expired, false},  {"-101", Kind::ServerFailure, false},
        {"-102", Kind::NoNetwork, true}, {"302", Kind::HttpStatus, true}, {"500", Kind::HttpStatus, true},
        {"512$", Kind::Data, false},     {"-102|", Kind::Data, false},    {"5000", Kind::Data, false},
        {"0", Kind::Data, false},        {"200", Kind::Data, false},      {"-1", Kind::Data, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(WebAnswer::classify(each.answer), each.kind) << each.answer;
        EXPECT_EQ(WebAnswer::isBareCode(each.answer), each.bare) << each.answer;
    }
}

TEST(WebAnswers, OnlyTheLatestRequestIsHeard)
{
    QObject panel;
    QStringList heard;
    auto latest = std::make_unique<LatestRequest>();
    const auto send = [&] {
        return latest->start({&panel, [&](const QString& answer) { heard << answer; }},
                             {&panel, [&] { heard << "failed"; }});
    };

    const auto first = send();
    const auto second = send();
    // The newer request answers first, so both calls of the older one come late and must add
    // nothing to the list.
    second.onSuccess("second");
    first.onSuccess("first");
    first.onFailure();
    send().onFailure();

    const auto cancelled = send();
    latest->cancel();
    cancelled.onSuccess("cancelled");

    const auto orphan = send();
    latest.reset();
    orphan.onSuccess("orphan");

    EXPECT_THAT(heard, testing::ElementsAre("second", "failed"));
}
