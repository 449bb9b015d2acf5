#pragma once

#include "bl/trading/requests/RequestLife.h"

/// The life of a request as one table: what each sign does in each stage. Every sign that can tell of a request reaches
/// its keeper as one of these, and `next` alone decides the stage that follows and what must be done about it; the
/// keeper carries that out, and draws the marks, notices and questions from the stage.
namespace RequestFlow {

enum class Sign {
    /// The post's answer says that the broker has it; what the broker made of it is for the book to show.
    Taken,
    /// An answer or a stream message that says what became of it.
    Answered,
    /// The broker refused it.
    Refused,
    /// It never left.
    NotSent,
    /// The post's answer says nothing clear.
    UnclearAnswer,
    /// The books show what it meant to do: the order listed, the change made or its order ended, the conversion's
    /// quantity moved.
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
    RememberVerdict = 1U << 7U,
    /// The window has closed: only a book asked for from now on can settle it as not placed.
    StampWindow = 1U << 8U,
};

struct Step {
    RequestLife::Stage stage;
    RequestLife::Doubt doubt;
    unsigned effects = None;
};

/// The stage that `sign` moves `life` to, and what is to be done.
Step next(const RequestLife& life, Sign sign);

} // namespace RequestFlow
