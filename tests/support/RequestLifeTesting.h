#pragma once

#include "bl/trading/requests/RequestLife.h"

/// Puts a request in a stage of the test's choosing, as its keeper would.
struct RequestLifeTesting {
    static void move(RequestLife& life, RequestLife::Stage stage,
                     RequestLife::Doubt doubt = RequestLife::Doubt::NoAnswer)
    {
        life.moveTo(stage, doubt);
    }
    /// As the last look-up time does.
    static void closeWindow(RequestLife& life) { life.lookUpTo(RequestLife::settlingWindow); }
    /// As after the user was told of its verdict.
    static void watch(RequestLife& life) { life.watch(); }
};
