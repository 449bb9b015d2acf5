#pragma once

#include "bl/trading/requests/RequestLife.h"

/// The life of a request as one table: what each sign does in each stage. Every sign that can tell of a request reaches
/// its keeper as one of these, with the facts beside it that the sign alone does not carry, and `next` alone decides
/// the stage that follows and what must be done about it; the keeper finds the request that a sign may be for, carries
/// out what `next` asks, and draws the marks, notices and questions from the stage. docs/architecture.md shows the
/// table, and a test holds it to `next`.
namespace RequestFlow {

enum class Sign {
    /// The post's answer "0": the web server has it. What the broker made of it is for the book, or in Streaming mode
    /// for the stream, to show; the consent to a conversion stands for the trading server's response.
    Taken,
    /// The post's answer is the acknowledgement itself, as the interactive channel of Lite mode answers: it tells the
    /// row what it says, and the book tells the rest. In Streaming mode the stream's own word answers it.
    Acknowledged,
    /// An answer or a stream message that says what became of it.
    Answered,
    /// The broker refused it.
    Refused,
    /// It never left.
    NotSent,
    /// The post's answer says nothing clear.
    UnclearAnswer,
    /// The books show what it meant to do: the order listed, the change made or its order ended, the conversion's
    /// quantity moved. For an order that is watched after its verdict, the broker lists it after all.
    Shown,
    /// The time for its answer has run out.
    AnswerOverdue,
    /// A time to look up the books has come; at the last of them the window has just closed.
    LookUpDue,
    /// A whole book, asked for after its window closed, does not list it.
    WholeBookWithout,
    /// The channel that carried it has gone.
    ConnectionLost,
    /// Its session has ended; the next login of its user id that day takes it over.
    SessionEnded,
    /// A login of its user id on its trading day takes it over, in this run or after a restart, with the books that
    /// the login brought.
    TakenOver,
    /// Its trading day has ended: the next login of its user id is on another, or the day changed while logged in.
    NewDay,
};

/// What a step asks of the keeper, beside the new stage.
enum Effect : unsigned {
    None = 0,
    LookUpBook = 1U << 0U,
    LookUpPositions = 1U << 1U,
    /// The notice that its outcome is unknown.
    TellUnknown = 1U << 2U,
    /// The notice that it was not placed, or that a change was not confirmed.
    TellNotPlaced = 1U << 3U,
    /// The notice that its day ended with its outcome never confirmed.
    TellLapsed = 1U << 4U,
    /// Undoes what its sending showed: an order's row goes, a change's row shows the broker's values again.
    TakeBack = 1U << 5U,
    /// An order's row goes from the book.
    RemoveRow = 1U << 6U,
    /// The user has been told that the order was not placed, or failed; should the broker list it, the user is told.
    /// It is watched until its trading day ends.
    RememberVerdict = 1U << 7U,
    /// The window has closed: only a book asked for from now on can settle it as not placed.
    StampWindow = 1U << 8U,
    /// A conversion that its answer settles has moved its quantity: those of its position and side sent before it,
    /// which were judged without it, count it, or they would take its effect for their own.
    CountForThoseBefore = 1U << 9U,
    /// The notice that the broker holds an order that the user was told was not placed, or failed.
    TellPlacedAfterAll = 1U << 10U,
    /// Nothing more can come of its verdict: it is no longer watched.
    Unwatch = 1U << 11U,
    /// An order's row is in sight again, marked, in books that do not list it.
    ShowRow = 1U << 12U,
};

/// What the keeper knows beside a sign.
struct Facts {
    /// The session hears the stream.
    bool streaming = false;
    /// How many open requests a message may be for: 1 when it names its request, more when it names only the order
    /// that several changes change, or no request at all while several conversions are open. The keeper steps the
    /// oldest of them.
    int mayBeFor = 1;
    /// The listing shows the order rejected by the broker, which bears a verdict out.
    bool rejected = false;
    /// At a login, the books that it brought show what the request meant to do: the order listed, the change made or
    /// its order ended.
    bool shown = false;
    /// At a login, a look-up fell due while no session was there to make it.
    bool lookUpDue = false;
};

struct Step {
    RequestLife::Stage stage;
    RequestLife::Doubt doubt;
    unsigned effects = None;
};

/// The stage that `sign` moves `life` to, and what is to be done.
Step next(const RequestLife& life, Sign sign, Facts facts = {});

} // namespace RequestFlow
