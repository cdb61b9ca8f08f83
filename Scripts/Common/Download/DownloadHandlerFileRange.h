#pragma once

#include "Platform/Web/DownloadHandler.h"
#include "Platform/Web/Request.h"
#include "Scripts/Common/Download/ParameterlessEvent.h"
#include "Scripts/Common/Download/SpeedSampler.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Streams a response body into a file and resumes a partial file: the request asks only for the
// bytes after those already there. A 206 answer is appended; a 200 answer (the server ignored
// the range) starts the file again from 0; an error answer writes nothing. Main thread only.
class DownloadHandlerFileRange : public web::DownloadHandler {
public:
    // Opens `path` for appending (created when missing) and puts the range header on `request`.
    // Throws std::system_error when the file cannot be opened.
    DownloadHandlerFileRange(std::string path, web::Request& request);
    ~DownloadHandlerFileRange() override;
    DownloadHandlerFileRange(const DownloadHandlerFileRange&) = delete;
    DownloadHandlerFileRange& operator=(const DownloadHandlerFileRange&) = delete;

    void ReceiveContentLength(int64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    void Complete() override;
    float GetProgress() const override;

    // Closes the file and stops the speed sampler; harmless when done twice.
    void Clean();

    // The size of the complete file; 0 until the length is known.
    int64_t FileSize() const { return totalSize; }
    int64_t CurrentSize() const { return currentSize; }
    // Bytes per second, sampled at most once a second.
    float Speed() const { return sampler.GetSpeed(); }
    float DownloadProgress() const { return GetProgress(); }

    // Raised once, when the body length arrives.
    ParameterlessEvent StartDownloadEvent;

private:
    enum class Answer { Pending, Append, Discard, Refuse };

    Answer Accept();
    bool Restart();
    int64_t AnnouncedLength(int64_t contentLength) const;
    bool Fail(std::string text);

    std::string path;
    std::FILE* file = nullptr;
    int64_t localFileSize = 0;
    int64_t totalSize = 0;
    int64_t currentSize = 0;
    Answer answer = Answer::Pending;
    SpeedSampler sampler;
};
