/*
 * Encodes mono samples into a complete Ogg Vorbis file held in memory. Samples enter libvorbis in
 * chunks, the packets it produces go into one Ogg stream, and finished pages are appended to the
 * result. The order is fixed: three header packets, then audio, then a zero-length write that ends
 * the stream. An empty result means that the encoder refused the settings.
 */
#include "tools/assetgen/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <iostream>

namespace assetgen {

namespace {

void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int rate, float quality) {
    std::vector<std::uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        std::cerr << "assetgen: the Vorbis encoder refused mono " << rate << " Hz at quality " << quality << "\n";
        // The info structure needs clearing on this path too, although the encoder setup failed.
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "vellomir assetgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x56454C4C);  // fixed serial: deterministic bytes

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing forces the headers out even when a page is not full, so the audio packets begin on
    // a fresh page, as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    const std::size_t chunk = 4096;
    for (std::size_t at = 0;;) {
        // For 10000 samples the passes take 4096, 4096, 1808 and then 0; the last one only signals
        // the end and drains what the encoder still holds.
        const std::size_t n = std::min(chunk, samples.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at), samples.begin() + static_cast<std::ptrdiff_t>(at + n), buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
            }
        }
        if (n == 0) break;
        at += n;
    }
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    // The block and the DSP state refer to the structures set up before them, so clearing runs in
    // the reverse order.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace assetgen
