#pragma once

#include "bl/trading/requests/RequestLife.h"

/// Puts a request in a stage of the test's choosing, as its keeper would.
struct RequestLifeTesting {
    static void move(RequestLife& life, RequestLife::Stage stage,
                     RequestLife::Doubt doubt = RequestLife::Doubt::NoAnswer)
    {
        life.m_stage = stage;
        life.m_doubt = doubt;
    }
    /// As the last look-up time does.
    static void closeWindow(RequestLife& life) { life.m_lookedUpTo = RequestLife::settlingWindow; }
    /// As after the user was told of its verdict.
    static void watch(RequestLife& life) { life.m_watched = true; }
};
