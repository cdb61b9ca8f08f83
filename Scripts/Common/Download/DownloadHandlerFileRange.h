#pragma once

#include "Platform/Web/DownloadHandler.h"
#include "Platform/Web/Request.h"
#include "Scripts/Common/Download/ContentRange.h"
#include "Scripts/Common/Download/ParameterlessEvent.h"
#include "Scripts/Common/Download/SpeedSampler.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

// Streams a response body into a file and resumes a partial file: the request asks only for the
// bytes after those already there. A 206 answer that starts where the file ends is appended, one
// from byte 0 starts the file again, any other fails, and one that leaves the file short of its
// range's total fails with the bytes kept; a 200 answer (the server ignored the range)
// starts the file again from 0; a 416 for a file that is already whole succeeds with nothing
// written; error answers write nothing and other statuses fail. Main thread only.
class DownloadHandlerFileRange : public web::DownloadHandler {
public:
    // Whether the disk may hold a download file of this many bytes.
    using RoomCheck = std::function<bool(int64_t bytes)>;

    // Opens `path` for appending (created when missing) and puts the range header on `request`.
    // `hasRoomFor` bounds the file: it is asked before each chunk for the size the file would
    // reach; a file of unannounced size that outgrows it is removed. `knownSize` is the complete
    // file's size when known beforehand, 0 when not. Throws std::system_error when the file
    // cannot be opened, std::invalid_argument without a room check.
    DownloadHandlerFileRange(std::string path, web::Request& request, RoomCheck hasRoomFor,
                             int64_t knownSize = 0);
    ~DownloadHandlerFileRange() override;
    DownloadHandlerFileRange(const DownloadHandlerFileRange&) = delete;
    DownloadHandlerFileRange& operator=(const DownloadHandlerFileRange&) = delete;

    void ReceiveContentLength(int64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    void Conclude(web::Result& result, std::string& error) const override;
    void Complete() override;
    float GetProgress() const override;

    // Closes the file and stops the speed sampler; harmless when done twice.
    void Clean();

    // The size of the complete file; 0 until the length is known.
    int64_t FileSize() const { return totalSize; }
    int64_t CurrentSize() const { return currentSize; }
    // Whether the room check refused a chunk.
    bool OutOfRoom() const { return outOfRoom; }
    // Bytes per second, sampled at most once a second.
    float Speed() const { return sampler.GetSpeed(); }
    float DownloadProgress() const { return GetProgress(); }

    // Raised once, when the body length arrives.
    ParameterlessEvent StartDownloadEvent;

private:
    // Finished: the file was already whole, nothing to write.
    enum class Answer { Pending, Append, Finished, Discard, Refuse };

    Answer Accept();
    Answer AcceptRange();
    bool AlreadyWhole() const;
    std::optional<ContentRange> AnsweredRange() const;
    bool Restart();
    bool SetTotal(int64_t length);
    int64_t AnnouncedLength(int64_t contentLength) const;
    bool Fail(std::string text);
    bool Remove(std::string text);

    std::string path;
    std::FILE* file = nullptr;
    RoomCheck hasRoomFor;
    int64_t knownSize = 0;
    int64_t localFileSize = 0;
    int64_t totalSize = 0;
    int64_t currentSize = 0;
    // Where a partial answer's range says the file ends; 0 for other answers.
    int64_t rangeTotal = 0;
    Answer answer = Answer::Pending;
    bool outOfRoom = false;
    SpeedSampler sampler;
};
