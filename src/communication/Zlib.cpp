/*
 * Packs and unpacks zlib data in memory, with a limit on the unpacked size. An `Inflater` reuses
 * its stream and output buffer, so the view it returns holds only until its next call; the free
 * `inflate` copies the result out.
 */
#include "communication/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace Zlib {

std::optional<QByteArray> deflate(QByteArrayView data)
{
    // `compressBound` gives the largest size possible, so `compress` cannot run out of room, and
    // it then sets `size` to the bytes really written.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray result(qsizetype(size), Qt::Uninitialized);
    const auto* input = reinterpret_cast<const Bytef*>(data.data());
    if (compress(reinterpret_cast<Bytef*>(result.data()), &size, input, uLong(data.size())) != Z_OK)
        return std::nullopt;
    result.truncate(qsizetype(size));
    return result;
}

std::optional<QByteArray> inflate(QByteArrayView data, qsizetype limit)
{
    Inflater inflater(limit);
    const auto result = inflater.inflate(data);
    return result ? std::optional(result->toByteArray()) : std::nullopt;
}

Inflater::Inflater(qsizetype limit)
    : m_limit(limit)
    , m_stream(new z_stream{})
{
    // Should this fail, so does every inflateReset.
    inflateInit(m_stream.get());
}

std::optional<QByteArrayView> Inflater::inflate(QByteArrayView data)
{
    constexpr qsizetype firstSize = 4096;

    if (inflateReset(m_stream.get()) != Z_OK)
        return std::nullopt;
    m_stream->next_in = reinterpret_cast<const Bytef*>(data.data());
    m_stream->avail_in = uInt(data.size());

    qsizetype size = 0;
    int status = Z_OK;
    do {
        // The buffer doubles up to one byte past the limit, and that byte tells a full answer from
        // one too long. With a limit of 5000 it grows to 4096, then 5001, and output that reaches
        // 5001 is refused.
        if (size == m_output.size())
            m_output.resize(std::min(std::max(2 * size, firstSize), m_limit + 1));
        m_stream->next_out = reinterpret_cast<Bytef*>(m_output.data() + size);
        m_stream->avail_out = uInt(m_output.size() - size);
        status = ::inflate(m_stream.get(), Z_FINISH);
        size = qsizetype(m_stream->total_out);
    } while (status == Z_BUF_ERROR && m_stream->avail_out == 0 && size <= m_limit);

    // Input that ends early gives `Z_BUF_ERROR` with room left in the buffer, which ends the loop
    // and is refused here.
    if (status != Z_STREAM_END || size > m_limit)
        return std::nullopt;
    return QByteArrayView(m_output).first(size);
}

void Inflater::EndStream::operator()(z_stream_s* stream) const
{
    inflateEnd(stream);
    delete stream;
}

} // namespace Zlib
