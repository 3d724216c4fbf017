/*
 * Lists Video4Linux capture devices and streams pictures from one of them as RGBA. Scan finds the
 * usable nodes, and Devices and Start both use its order, so a position in the list is the index
 * to start. Start agrees a format, size and rate with the driver, then gives the open descriptor
 * to a V4l2Stream. The stream shares a ring of memory-mapped buffers with the driver: each is
 * queued to be filled, dequeued when it holds a picture, converted, and queued again.
 */
#include "engine/backend/v4l2/V4l2Cameras.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// ioctl, again when a signal interrupted it.
int Control(int fd, unsigned long request, void* argument) {
    int result;
    do result = ioctl(fd, request, argument);
    while (result == -1 && errno == EINTR);
    return result;
}

// Call it straight after the failing call, before anything else can change errno.
std::string Errno() { return std::strerror(errno); }

// The node's capabilities when it captures video and streams; 0 otherwise.
bool IsStreamingCapture(int fd, v4l2_capability& capability) {
    std::memset(&capability, 0, sizeof capability);
    if (Control(fd, VIDIOC_QUERYCAP, &capability) == -1) return false;
    // capabilities covers the whole physical device, device_caps just this node. A camera may have
    // several nodes, some without pictures, so the node's own set is used whenever the driver says
    // it is filled in.
    const std::uint32_t caps =
        (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps : capability.capabilities;
    return (caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING);
}

// The number in "videoN", or -1.
int NodeNumber(const std::string& name) {
    // "video10" gives 10; "video" alone and "video1a" give -1.
    if (name.rfind("video", 0) != 0 || name.size() == 5) return -1;
    const std::string digits = name.substr(5);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return std::stoi(digits);
}

bool Offers(int fd, std::uint32_t format) {
    v4l2_fmtdesc description{};
    description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The driver describes one format per index and fails past the last one, which ends the loop.
    for (description.index = 0; Control(fd, VIDIOC_ENUM_FMT, &description) == 0; ++description.index)
        if (description.pixelformat == format) return true;
    return false;
}

// Owns the descriptor from construction on, and the mappings Begin makes. Begin must succeed
// before ReadFrame is of use.
class V4l2Stream final : public CameraStream {
public:
    V4l2Stream(int fd, std::uint32_t format, glm::ivec2 size, std::uint32_t stride, V4l2Cameras::JpegDecoder jpeg)
        : m_fd(fd), m_format(format), m_size(size), m_stride(stride), m_jpeg(std::move(jpeg)) {}
    // Streaming stops before the buffers are unmapped and the descriptor closed. This also cleans
    // up after a Begin that failed halfway: m_buffers then holds just the mappings made so far,
    // and m_streaming is still false.
    ~V4l2Stream() override {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (m_streaming) Control(m_fd, VIDIOC_STREAMOFF, &type);
        for (const Buffer& buffer : m_buffers) munmap(buffer.start, buffer.length);
        close(m_fd);
    }

    // Maps the driver's buffers, queues them and starts streaming; false (logged) on failure.
    bool Begin(const std::string& path) {
        v4l2_requestbuffers request{};
        // A wish: the driver writes back the number it grants, and the loop below runs to that
        // number.
        request.count = 4;
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        if (Control(m_fd, VIDIOC_REQBUFS, &request) == -1 || request.count == 0)
            return Fail(path, "cannot have capture buffers: " + Errno());
        for (std::uint32_t i = 0; i < request.count; ++i) {
            v4l2_buffer buffer = Describe(i);
            if (Control(m_fd, VIDIOC_QUERYBUF, &buffer) == -1) return Fail(path, "cannot query a buffer: " + Errno());
            void* start = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, buffer.m.offset);
            if (start == MAP_FAILED) return Fail(path, "cannot map a buffer: " + Errno());
            // Recorded before queueing, so the destructor unmaps it even if the next call fails.
            // The position in m_buffers equals the driver's buffer index, which Convert relies on.
            m_buffers.push_back({start, buffer.length});
            if (Control(m_fd, VIDIOC_QBUF, &buffer) == -1) return Fail(path, "cannot queue a buffer: " + Errno());
        }
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (Control(m_fd, VIDIOC_STREAMON, &type) == -1) return Fail(path, "cannot start streaming: " + Errno());
        m_streaming = true;
        return true;
    }

    // Does not wait: the descriptor is non-blocking, so false means there is no new picture or the
    // newest could not be converted. If buffers 0, 1 and 2 are ready, 0 and 1 are queued again
    // unread and 2 is converted, which keeps the picture current when the game runs slower than
    // the camera.
    bool ReadFrame(CameraFrame& frame) override {
        // Take every frame that is ready and keep the newest; the older ones go back at once.
        std::optional<v4l2_buffer> newest;
        for (;;) {
            v4l2_buffer buffer = Describe(0);
            if (Control(m_fd, VIDIOC_DQBUF, &buffer) == -1) {
                // EAGAIN: nothing more now. Anything else (the camera unplugged): said once.
                if (errno != EAGAIN && !m_isBroken) {
                    m_isBroken = true;
                    Log::Warning("Camera: no more pictures: " + Errno());
                }
                break;
            }
            if (newest) Control(m_fd, VIDIOC_QBUF, &*newest);
            newest = buffer;
        }
        if (!newest) return false;
        const bool converted = Convert(*newest, frame);
        // Given back after the conversion, because the driver may overwrite a queued buffer. It
        // goes back even when the conversion failed, or the driver would run out of buffers to
        // fill.
        Control(m_fd, VIDIOC_QBUF, &*newest);
        return converted;
    }

private:
    struct Buffer {
        void* start;
        std::size_t length;
    };

    static v4l2_buffer Describe(std::uint32_t index) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = index;
        return buffer;
    }

    bool Convert(const v4l2_buffer& buffer, CameraFrame& frame) const {
        if (buffer.index >= m_buffers.size()) return false;
        const auto* bytes = static_cast<const std::uint8_t*>(m_buffers[buffer.index].start);
        // The byte count comes from the driver and is capped at the mapped length, so no read goes
        // past the mapping.
        const std::size_t used = std::min<std::size_t>(buffer.bytesused, m_buffers[buffer.index].length);
        if (m_format == V4L2_PIX_FMT_MJPEG) {
            glm::ivec2 size{0};
            std::vector<std::uint8_t> rgba = m_jpeg(bytes, used, size);
            if (rgba.empty()) return false;  // a torn frame: the next one will do
            frame = {size, std::move(rgba)};
            return true;
        }
        // YUYV takes two bytes per pixel, and a row in the buffer may be followed by padding up to
        // m_stride. The last row needs no padding: 640 x 480 with a stride of 1344 needs 1344 *
        // 479 + 1280 = 645056 bytes. A shorter frame is dropped.
        const std::size_t row = static_cast<std::size_t>(m_size.x) * 2;
        if (used < m_stride * static_cast<std::size_t>(m_size.y - 1) + row) return false;
        std::vector<std::uint8_t> packed(row * static_cast<std::size_t>(m_size.y));
        // Drops the padding, since YuyvToRgba is given the size but no stride.
        for (int y = 0; y < m_size.y; ++y) std::memcpy(&packed[row * y], bytes + m_stride * y, row);
        frame = {m_size, YuyvToRgba(packed.data(), m_size)};
        return true;
    }

    // Returns false so that Begin can log and leave in one statement.
    bool Fail(const std::string& path, const std::string& why) {
        Log::Warning("Camera " + path + ": " + why);
        return false;
    }

    int m_fd;
    std::uint32_t m_format;
    glm::ivec2 m_size;
    std::size_t m_stride;
    V4l2Cameras::JpegDecoder m_jpeg;
    std::vector<Buffer> m_buffers;
    bool m_streaming = false;
    bool m_isBroken = false;
};

}  // namespace

V4l2Cameras::V4l2Cameras(JpegDecoder jpeg, std::string folder) : m_jpeg(std::move(jpeg)), m_folder(std::move(folder)) {}

std::vector<V4l2Cameras::Node> V4l2Cameras::Scan() const {
    std::vector<std::pair<int, std::string>> numbered;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        const int number = NodeNumber(entry.path().filename().string());
        if (number >= 0) numbered.emplace_back(number, entry.path().string());
    }
    // Sorted by number, not by name, so video2 comes before video10 and the indexes follow the
    // node numbers.
    std::sort(numbered.begin(), numbered.end());
    std::vector<Node> nodes;
    for (const auto& [number, path] : numbered) {
        const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd == -1) continue;  // busy or not ours to open: not offered
        v4l2_capability capability;
        if (IsStreamingCapture(fd, capability))
            nodes.push_back({path, {reinterpret_cast<const char*>(capability.card), true}});
        // Opened just to ask; Start opens the chosen node again.
        close(fd);
    }
    return nodes;
}

std::vector<CameraDevice> V4l2Cameras::Devices() {
    std::vector<CameraDevice> devices;
    for (Node& node : Scan()) devices.push_back(std::move(node.device));
    return devices;
}

std::unique_ptr<CameraStream> V4l2Cameras::Start(int index, glm::ivec2 size, int fps) {
    // Scans anew, so an index taken from Devices fits as long as the set of usable cameras has not
    // changed in between.
    const std::vector<Node> nodes = Scan();
    if (index < 0 || index >= static_cast<int>(nodes.size())) {
        Log::Warning("Camera: no device " + std::to_string(index) + " (" + std::to_string(nodes.size()) + " found)");
        return nullptr;
    }
    const std::string& path = nodes[index].path;
    // O_NONBLOCK lets ReadFrame's dequeue return EAGAIN at once instead of holding up the caller
    // until a picture arrives.
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1) {
        Log::Warning("Camera " + path + ": cannot open: " + Errno());
        return nullptr;
    }
    std::uint32_t format = V4L2_PIX_FMT_YUYV;
    // YUYV is preferred, as it needs no decoder. Motion JPEG is taken only when a decoder was
    // supplied, and 0 marks that neither will do.
    if (!Offers(fd, V4L2_PIX_FMT_YUYV)) format = (m_jpeg && Offers(fd, V4L2_PIX_FMT_MJPEG)) ? V4L2_PIX_FMT_MJPEG : 0;
    if (format == 0) {
        Log::Warning("Camera " + path + ": offers neither YUYV nor Motion JPEG pictures");
        close(fd);
        return nullptr;
    }
    v4l2_format wanted{};
    wanted.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    wanted.fmt.pix.width = static_cast<std::uint32_t>(size.x);
    wanted.fmt.pix.height = static_cast<std::uint32_t>(size.y);
    wanted.fmt.pix.pixelformat = format;
    wanted.fmt.pix.field = V4L2_FIELD_ANY;
    // The driver answers with the nearest size it has.
    if (Control(fd, VIDIOC_S_FMT, &wanted) == -1 || wanted.fmt.pix.pixelformat != format || wanted.fmt.pix.width % 2) {
        Log::Warning("Camera " + path + ": cannot set its picture format: " + Errno());
        close(fd);
        return nullptr;
    }
    v4l2_streamparm rate{};
    rate.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The time per frame is a fraction of a second: 30 fps gives 1/30. A rate of 0 or less becomes
    // 1/1, which avoids a zero denominator. A driver that refuses is no failure; the camera then
    // runs at its own pace.
    rate.parm.capture.timeperframe = {1, static_cast<std::uint32_t>(std::max(fps, 1))};
    if (Control(fd, VIDIOC_S_PARM, &rate) == -1) Log::Debug("Camera " + path + ": keeps its own frame rate");
    const glm::ivec2 given{static_cast<int>(wanted.fmt.pix.width), static_cast<int>(wanted.fmt.pix.height)};
    // At least two bytes per pixel: for a width of 640, a reported 0 becomes 1280 and a padded
    // 1344 is kept.
    const std::uint32_t stride = std::max(wanted.fmt.pix.bytesperline, wanted.fmt.pix.width * 2);
    Log::Info("Camera " + path + ": " + std::to_string(given.x) + "x" + std::to_string(given.y) +
              (format == V4L2_PIX_FMT_MJPEG ? " Motion JPEG" : " YUYV"));
    // The stream owns the descriptor from here on, so a failed Begin needs no close: destroying
    // the stream does it.
    auto stream = std::make_unique<V4l2Stream>(fd, format, given, stride, m_jpeg);
    if (!stream->Begin(path)) return nullptr;
    return stream;
}

}  // namespace engine
