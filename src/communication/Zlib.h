#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

struct z_stream_s;

/// Whole buffers in the zlib format (RFC 1950).
namespace Zlib {

std::optional<QByteArray> deflate(QByteArrayView data);

/// Nothing when the data is corrupt or cut short, or inflates to more than `limit` bytes. Bytes after the end of the
/// zlib stream are ignored.
std::optional<QByteArray> inflate(QByteArrayView data, qsizetype limit = qsizetype(64) << 20);

/// Inflates one buffer after another as `inflate` does, without allocating for each.
class Inflater {
public:
    explicit Inflater(qsizetype limit);

    /// The result is valid until the next call.
    std::optional<QByteArrayView> inflate(QByteArrayView data);

private:
    struct EndStream {
        void operator()(z_stream_s* stream) const;
    };

    qsizetype m_limit;
    std::unique_ptr<z_stream_s, EndStream> m_stream;
    QByteArray m_output;
};

} // namespace Zlib
