/*
 * Checks how the account replies, texts split by bars, become verdicts for the second factor, the
 * cipher and password changes, and how the PTN form reports its faults. The readers are plain
 * functions without a session, so most tests walk a table of answers and compare whole verdicts.
 * The expected session token is passed in beside the answer, because a confirmation counts only
 * when it names the caller's own token.
 */
#include "bl/user/AccountAnswers.h"
#include "bl/user/FormChecks.h"

#include <gtest/gtest.h>

using namespace AccountAnswers;

namespace {

// One answer with its expected verdict. The token defaults to the one the answers carry, and an
// empty token stands for the time before a login.
struct Case {
    const char* answer;
    SecondFactorVerdict expected;
    const char* token = "T";
};

const SecondFactorVerdict confirmed{.confirmed = true};
const SecondFactorVerdict invalidSession{.error = "Invalid user session"};

TEST(AccountAnswers, ATokenIsConfirmedOnlyByStatusZeroForThisSession)
{
    // The status must be a number equal to zero, so 00 passes while an empty status and 0x do not.
    // The third field is then matched with the token. Without a token a bare 0 is enough, because
    // its missing field equals the empty token, but a bare 00 is not.
    const Case cases[] = {
        {"0|Fine|T", confirmed},
        {"00|Fine|T|more", confirmed},
        {"0|Fine|OTHER", invalidSession},
        {"0", invalidSession},
        {"1|Wrong|T", {.error = "Wrong"}},
        {"|Wrong|T", {.error = "Wrong"}},
        {"0x|Wrong|T", {.error = "Wrong"}},
        // Before a login there is no token.
        {"0", confirmed, ""},
        {"0|Fine|", confirmed, ""},
        {"0|Fine|T", invalidSession, ""},
        {"", {.error = ""}, ""},
        {"00", {.error = ""}, ""},
        {"<html>", {.error = ""}, ""},
    };
    for (const Case& one : cases)
        EXPECT_TRUE(readTokenAnswer(one.answer, one.token) == one.expected) << one.answer << " / " << one.token;
}

TEST(AccountAnswers, ACipherAnswerIsReadByItsShape)
{
    // The status and the number of fields choose the reading together. Status 4 gives its own text
    // with three fields, or a fixed text about a new password with five, and 10 in the third field
    // withdraws the regenerate option. Status 1 with four fields joins the second and third:
    // "Tries left: " and 2.
    const Case cases[] = {
        {"0|Fine|T", confirmed},
        {"0|Fine|OTHER", invalidSession},
        {"0|Two fields", {.message = "", .error = "Two fields"}},
        {"4|Wrong|T", {.error = "* Wrong"}},
        {"4", {.error = "* "}},
        {"4|a|b|c|d", {.error = "* Max Attempts failed. New 2FA Password sent. Please re-enter."}},
        {"4|Locked|10", {.error = "* Locked", .regenerateWithdrawn = true}},
        {"9|No more", {.message = "", .error = "No more", .regenerateBlocked = true}},
        {"1|Tries left: |2|3", {.message = "", .error = "Tries left: 2"}},
        {"7|Unknown|T", {}},
        {"|Fine|T", {}},
        {"0|Fine", confirmed, ""},
        {"", {}, ""},
    };
    for (const Case& one : cases)
        EXPECT_TRUE(readCipherAnswer(one.answer, one.token) == one.expected) << one.answer << " / " << one.token;
}

TEST(AccountAnswers, TheCipherLoginMessageAndTheRegenerateAnswerFillTheTwoLines)
{
    // The message sits in a different place for each status: second field for 0, fourth for 3.
    // With status 0 the last field decides too, since 2 in place of 3 gives an empty verdict.
    const Case messages[] = {
        {"0|Sent|a|b|c|3", {.message = "Sent"}},
        {"3|a|b|Resent|3", {.message = "Resent"}},
        {"9|No more", {.error = "No more", .regenerateBlocked = true}},
        {"1|Failed", {.error = "Failed"}},
        {"0|Sent|a|b|c|2", {}},
        {"", {}},
    };
    for (const Case& one : messages)
        EXPECT_TRUE(readCipherLoginMessage(one.answer) == one.expected) << one.answer;

    const SecondFactorVerdict sent{.message = "New 2FA Password sent. Please re-enter."};
    // Status 0 needs both following fields filled, whereas status 3 is enough alone. Otherwise the
    // second field is shown after a star, even when it is empty.
    const Case answers[] = {
        {"0|a|b", sent},
        {"3", sent},
        {"0||b", {.error = "* "}},
        {"0|a|", {.error = "* a"}},
        {"1|No|b", {.error = "* No"}},
    };
    for (const Case& one : answers)
        EXPECT_TRUE(readRegenerateAnswer(one.answer) == one.expected) << one.answer;
}

TEST(AccountAnswers, AChangeSucceedsOnlyWithStatusZeroAndAMessage)
{
    EXPECT_TRUE(readChangeAnswer("0|Done").value().changed);
    for (const char* refusal : {"1|No", "|No", "error|No"})
        EXPECT_FALSE(readChangeAnswer(refusal).value().changed) << refusal;
    // No value at all differs from a refusal: the answer must have exactly two fields, so even
    // "0|Done|" with its third, empty field cannot be read.
    for (const char* unreadable : {"", "0", "-100", "0|Done|"})
        EXPECT_FALSE(readChangeAnswer(unreadable)) << unreadable;
}

TEST(PtnChecks, TheFirstFaultIsReported)
{
    using enum PtnForm::Field;
    // The rows fix the order of the checks. The third has a short new PTN and no confirmation, and
    // the length is named; the fourth repeats the old PTN, but the missing confirmation comes
    // first.
    const std::pair<PtnForm, PtnFault> cases[] = {
        {{"", "", ""}, {Ptn, "Please enter PTN."}},
        {{"1", "", ""}, {NewPtn, "Please enter New PTN."}},
        {{"1", "12345", ""}, {None, "New PTN should be >= 6 characters."}},
        {{"123456", "123456", ""}, {ConfirmPtn, "Please enter Confirm PTN."}},
        {{"123456", "123456", "x"}, {None, "New PTN cannot be same as Old PTN."}},
        {{"1", "123456", "123456 "}, {None, "Enter Confirm PTN same as New PTN."}},
    };
    for (const auto& [form, expected] : cases) {
        const PtnFault fault = FormChecks::checkPtnChange(form).value();
        EXPECT_EQ(fault.text, expected.text);
        EXPECT_TRUE(fault.field == expected.field) << qPrintable(expected.text);
    }
    // The trailing space counts: it brings the new PTN to six characters and makes it differ from
    // the old one.
    EXPECT_FALSE(FormChecks::checkPtnChange({"12345", "12345 ", "12345 "}));
}

} // namespace
