/*
 * Checks what becomes of an error thrown inside trapped code. Trap ends it: the error is logged
 * and a zero value returned. NestedTrap adds its own place to the chain and lets the error travel
 * on to the Trap around it. ErrorWatch and RaiseTrappedError turn an error that was trapped back
 * into an exception for the caller.
 */
#include "util/ErrorHandling.h"

#include "platform/os/System.h"
#include "platform/os/Text.h"
#include "support/Expectations.h"
#include "support/MapFixture.h"
#include "support/Ui.h"
#include "support/WorkingFolder.h"

namespace vantorel::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;

// Returns int only so that it can stand where a result is wanted; it always throws. The log shows
// this error as number 13.
int Fail(const std::string& description) { throw Error(ErrorNumber::kTypeMismatch, description); }

// The trap swallows the error and gives 0 in place of the result.
int TrappedFailure(const std::string& description) {
  return Trap("Stands", "Read", [&] { return Fail(description); });
}

class ErrorHandlingTest : public MapFixture {
  User user_;  // No error is ever shown.
};

TEST_F(ErrorHandlingTest, ATopLevelErrorIsLoggedBesideTheDocumentInTheAnsiCodePage) {
  document.hasFile = true;
  try {
    Fail("Bad stand 'Chêne'.");
  } catch (...) {
    // No error is passed in, so the call belongs inside the handler, while the exception is still
    // the current one.
    HandleError(true, {"OnClick", "clsPlotLayout"});
  }

  // This takes whichever entry comes first, so it relies on the log being the only thing in the
  // folder.
  const std::string path = std::filesystem::directory_iterator(folder.path())->path();
  EXPECT_THAT(path, ContainsRegex("/Vantorel_Error_Log_[0-9]{8}_[0-9]{6}\\.txt$"));
  // In Windows-1252 the ê is a single byte, so the log is converted before it is compared with
  // this UTF-8 text.
  EXPECT_EQ(FromWindows1252(TakeErrorLog()),
            "Error in 'Forest.vmap'\r\n"
            "Record Call Stack Sequence - Bottom line is error line.\r\n\r\n"
            "Log file saved to:\r\n  --> " +
                path +
                "\r\n\r\n"
                "OnClick clsPlotLayout \r\n"
                "VTRL Waypoint Converter v. " +
                LibraryVersion() +
                ":  Error Number 13\r\n"
                "Description:  Bad stand 'Chêne'.\r\n\r\n\r\n");
}

TEST_F(ErrorHandlingTest, TheLogSaysWhenTheMapHasNotBeenSaved) {
  TrappedFailure("Early");
  EXPECT_THAT(TakeErrorLog(), testing::StartsWith("Error in a map not yet saved\r\n"));
}

TEST_F(ErrorHandlingTest, NestedTrapsListTheChainAndLeaveTheNextErrorAlone) {
  Trap("Top", "C",
       [] { NestedTrap("Middle", "B", [] { NestedTrap("Low", "A", [] { Fail("First."); }); }); });
  // Only the outermost trap writes. The chain runs from it down to the innermost, whose line is
  // the last.
  EXPECT_THAT(FromWindows1252(TakeErrorLog()), MatchesRegex(".*\r\nC Top Line : [0-9]+\r\n"
                                                            "\tB Middle Line : [0-9]+\r\n"
                                                            "\tA Low Line : [0-9]+\r\n\r\n"
                                                            "Error Number \r\n\t13\r\n"
                                                            "Description\r\n\tFirst.\r\n\r\n\r\n"));

  // A standard out_of_range is logged as number 9. The number follows on the same line here; a
  // chain left over from the error above would bring back the layout that sets it on a line of its
  // own.
  EXPECT_EQ(Trap("Top", "D", [] { return std::vector<int>().at(1); }), 0);
  EXPECT_THAT(TakeErrorLog(), HasSubstr(":  Error Number 9\r\n"));
}

// The name of a log goes no finer than the second, so errors this close compete for one file name.
TEST_F(ErrorHandlingTest, ErrorsOfOneSecondAreAllKept) {
  // Of three, two share a second even when the clock turns over between them.
  for (const char* description : {"Cause", "Effect", "Aftermath"}) TrappedFailure(description);
  EXPECT_THAT(FromWindows1252(TakeErrorLog()), ContainsRegex("Cause.*Effect.*Aftermath"));
}

TEST_F(ErrorHandlingTest, ALogThatCannotBeWrittenDoesNotStopTheNextOne) {
  // The folder "gone" does not exist, so the log cannot be opened and its text goes to standard
  // error instead.
  document.path = folder / "gone/Forest.vmap";
  testing::internal::CaptureStderr();
  TrappedFailure("Lost");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Lost"));
  document.path = folder / "Forest.vmap";
  TrappedFailure("Kept");
  EXPECT_THAT(TakeErrorLog(), testing::AllOf(HasSubstr("Kept"), testing::Not(HasSubstr("Lost"))));
}

TEST_F(ErrorHandlingTest, EveryWatchRaisesTheFirstTrappedErrorAsItWasRaised) {
  const auto failTwice = [] {
    Trap("Top", "C", [] { NestedTrap("Low", "A", [] { Fail("Cause"); }); });
    return TrappedFailure("Effect");
  };
  // Made before the failures, so it sees them too, although RaiseTrappedError watches the same
  // calls from inside.
  const ErrorWatch outer;
  // The text is exactly what was thrown, without the chain of traps, and "Effect" does not
  // displace it.
  EXPECT_THAT([&] { RaiseTrappedError(failTwice); },
              testing::ThrowsMessage<Error>(testing::StrEq("Cause")));
  EXPECT_THAT([&] { outer.Raise(); }, FailsWith("Cause"));
  // An error trapped earlier is not raised again by a later call that traps nothing.
  EXPECT_EQ(RaiseTrappedError([] { return 7; }), 7);
  EXPECT_THAT(TakeErrorLog(), HasSubstr("Effect"));
}

// Without the fixture there is no application to supply a document. The working folder is moved to
// an empty one so that a log written to a relative path would be noticed.
TEST(ErrorHandlingWithoutApplicationTest, ThereIsNoLog) {
  const TempFolder folder;
  const WorkingFolder inside(folder.path());
  EXPECT_EQ(TrappedFailure("Unheard"), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace vantorel::test
