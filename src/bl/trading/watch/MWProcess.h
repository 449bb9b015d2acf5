#pragma once

#include "bl/trading/instruments/Scrip.h"

#include <QList>

class Session;
class User;

/// Starts and stops the streams of quotes and index values. In Lite mode a start is answered once and a stop is not
/// sent. With no user nothing is sent, and the result is false.
namespace MWProcess {

/// A full request is the watch list's. An incremental one adds or takes away a single instrument beside it.
enum class Scope { Full, Incremental };

/// Whether the index bar is fed by quotes, and not by the index stream.
bool indicesUseTouchline(const User& user);

/// The instruments' `ScripKey::pair` texts, joined by "|".
QString tokenText(const QList<ScripPtr>& scrips);

/// False also when an incremental start is not needed because the last full one streams the instrument. Stop only what
/// was really started, or the watch list loses that instrument's quotes.
bool sendTouchLineStartRequest(Session& session, const QString& tokens, Scope scope = Scope::Full);
/// A full stop spares the quotes that feed the index bar.
bool sendTouchLineStopRequest(Session& session, const QString& tokens, Scope scope = Scope::Full);
/// Ends an incremental start, unless a watch list that was loaded since then needs the same stream.
void releaseTouchLine(Session& session, const QString& pair);

bool sendIndexStartRequest(Session& session, int indexToken);
bool sendIndexStopRequest(Session& session, int indexToken);

} // namespace MWProcess
