#pragma once

/// How a test logs in.
enum class Mode { Lite, Streaming };
