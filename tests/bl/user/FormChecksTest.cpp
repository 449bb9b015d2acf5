/*
 * Checks the login and password forms, where the first fault found is reported together with the
 * box it belongs to. The rules depend on global settings such as the maximum length and the
 * default password, so a test sets what it needs before calling the checks. Forms are tidied first
 * where the test concerns typed spaces.
 */
#include "bl/user/FormChecks.h"
#include "common/Settings.h"
#include "support/FreshEnvironment.h"

#include <gtest/gtest.h>

using namespace Constants;
using namespace FormChecks;

namespace {

using enum PasswordForm::Field;

// The member lives as long as one test, so every test begins with its own FreshEnvironment.
class PasswordForms : public testing::Test {
    FreshEnvironment m_environment;
};

// Gives a null string when there is no fault, which Qt treats as equal to the empty text the tests
// expect.
QString complaint(const std::optional<FormFault>& fault)
{
    return fault ? fault->text : QString();
}

} // namespace

TEST_F(PasswordForms, TheFirstFaultIsNamedWithItsBox)
{
    B_VOSKAL_ENABLED = true;
    C_V_PASSWORD_LENGTH = 8;
    C_S_DEFAULT_PASSWORD = "Start12";
    // Each row is right up to the box it names, and later boxes are mostly empty, which fixes the
    // order of the checks. "abcdé" is too short because characters count, not bytes: five against
    // six in UTF-8. The new password is compared with the old one by exact case, so OLD123 gets as
    // far as the confirmation, but with the user id and the default password regardless of case.
    const struct {
        PasswordForm form;
        PasswordForm::Field field;
        const char* text;
    } cases[]{
        {{"H O"}, MemberId, "Member Id contains space character."},
        {{"  "}, MemberId, "Please enter Member Id."},
        {{"ABCDEFGHIJ-"}, MemberId, "Member Id should be <=10 characters."},
        {{"HO", "A|B"}, UserId, "User Id contains invalid characters."},
        {{"HO", "ABCDEFGHIJ"}, Password, "Please enter Password."},
        {{"HO", "U", "abcdé"}, Password, "Password should be >= 6 and <= 8 characters."},
        {{"HO", "U", "abcdefghi"}, Password, "Password should be >= 6 and <= 8 characters."},
        {{"HO", "U", "abcdeé"}, Password, "Password contains invalid characters."},
        {{"HO", "U", "old123", "a 1"}, NewPassword, "New Password contains space character."},
        {{"HO", "U", "old123", "123456"}, NewPassword, "Atleast one alphabet & one numeric required in New Password."},
        {{"HO", "U", "old123", "abcdef"}, NewPassword, "Atleast one alphabet & one numeric required in New Password."},
        {{"HO", "U", "old123", "old123"}, NewPassword, "New Password cannot be same as Password."},
        {{"HO", "user12", "old123", "uSer12"}, NewPassword, "New Password cannot be same as User Id."},
        {{"HO", "U", "old123", "sTART12"}, NewPassword, "Invalid Password. You can not set this as Password."},
        {{"HO", "U", "old123", "OLD123"}, ConfirmPassword, "Please enter Confirm Password."},
        {{"HO", "U", "old123", "new123", "NEW123"}, ConfirmPassword, "Enter Confirm Password same as New Password."},
    };
    for (const auto& [form, field, text] : cases) {
        const auto fault = checkLoginWithNewPassword(form.tidied());
        // Must stop the test on a mismatch, because the next line dereferences the fault.
        ASSERT_EQ(complaint(fault), text);
        EXPECT_EQ(fault->field, field) << text;
    }
    // Tidying removes the outer spaces, so the confirmation matches. Bars and equals signs are
    // allowed in a password, and a digit with punctuation is enough without a letter.
    EXPECT_EQ(complaint(checkLoginWithNewPassword(PasswordForm{" ho", "u ", " a|b=c1 ", "12345!", "12345! "}.tidied())),
              "");
}

TEST_F(PasswordForms, TheMemberIdCountsOnlyWhereItIsUsed)
{
    // The member id would be refused if it were checked, but B_VOSKAL_ENABLED is not switched on
    // here.
    EXPECT_EQ(complaint(checkLogin({"?", "U", "secret"})), "");
}

TEST_F(PasswordForms, OnlyALoggedInChangeRefusesPunctuationAlone)
{
    const PasswordForm marks{{}, "U", "old123", "!!??..", "!!??.."};
    EXPECT_EQ(complaint(checkLoginWithNewPassword(marks)), "");
    EXPECT_EQ(complaint(checkPasswordChange(marks)), "Atleast one alphabet & one numeric required in New Password.");
    // The confirmation goes through the same content rule before it is compared with the new
    // password, so the fault names its content and not the mismatch.
    EXPECT_EQ(complaint(checkPasswordChange({{}, {}, "old123", "!!??.1", "!!??.."})),
              "Atleast one alphabet & one numeric required in Confirm Password.");
    EXPECT_EQ(complaint(checkPasswordChange({{}, {}, "old123", "!!??.1", "!!??.1"})), "");
}
