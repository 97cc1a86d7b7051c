/*
 * Downloads a URL to memory or to a file. Each task gets a Job that libcurl's write callbacks fill
 * on the worker thread; the completion, also on the worker, sorts the outcome and moves a finished
 * file into place. Results and errors are then posted to the main thread, where the Downloader's
 * callbacks are looked up through a weak pointer. An empty storagePath is what marks a data task
 * all the way through.
 */
#include "engine/net/Downloader.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/net/CurlWorker.h"

namespace engine {

// The Downloader's callbacks, reached from posted work through a weak pointer so that a reply
// arriving after the Downloader died finds nothing to call.
struct Downloader::Callbacks {
  // Valid while the Downloader lives, since callbacks_ belongs to it. A user callback may delete
  // the Downloader, so posted work must not use this pointer after calling one.
  Downloader* owner;
};

namespace {

std::atomic<unsigned> g_partCounter{0};

// The state of one transfer, shared by the worker, the completion and the posted work. It refers
// to the Downloader only weakly, so a running transfer does not keep it alive.
struct Job {
  std::shared_ptr<DownloadTask> task;
  std::weak_ptr<Downloader::Callbacks> callbacks;
  std::vector<uint8_t> data;  // data task
  std::string partPath;       // file task: the temporary
  FILE* file = nullptr;
  int fileErrno = 0;
  char error[CURL_ERROR_SIZE] = {};
  // A file still open here belongs to a transfer that failed or was dropped at shutdown, so the
  // partial temporary is closed and deleted. The success path sets file to null first, which turns
  // this off.
  ~Job() {
    if (file) {
      std::fclose(file);
      std::remove(partPath.c_str());
    }
  }
};

// Called once for each piece of the body as it arrives, so it appends. Returning any other number
// than the bytes offered would make libcurl abort the transfer.
size_t toMemory(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  job->data.insert(job->data.end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + size * count);
  return size * count;
}

size_t toFile(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  if (std::fwrite(data, size, count, job->file) != count) {
    // Must end up nonzero: the completion tells a disk failure from a network failure by this
    // field alone, hence EIO when errno says nothing.
    job->fileErrno = errno ? errno : EIO;
    return 0;  // libcurl stops the transfer with a write error
  }
  return size * count;
}

// Logs at once on the calling thread but posts the callback, so onTaskError does not run inside
// the create call even when a task fails before any transfer starts.
void deliverError(const std::shared_ptr<Job>& job, int code, int internal, std::string text) {
  log("Downloader: %s failed: %s", job->task->requestURL.c_str(), text.c_str());
  MainThread::post([job, code, internal, text = std::move(text)] {
    auto callbacks = job->callbacks.lock();
    if (!callbacks) return;
    // A copy, so a callback that deletes the Downloader does not pull its own code away.
    auto callback = callbacks->owner->onTaskError;
    if (callback) callback(*job->task, code, internal, text);
  });
}

}  // namespace

Downloader::Downloader() : callbacks_(std::make_shared<Callbacks>(Callbacks{this})) {}

// Dropping callbacks_ silences replies still to come but cancels nothing: a running file task goes
// on and still renames its file into place.
Downloader::~Downloader() = default;

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& url,
                                                                       const std::string& storagePath,
                                                                       const std::string& identifier) {
  auto task = std::make_shared<DownloadTask>(DownloadTask{identifier, url, storagePath});
  // Has to be caught before start(), which would take the empty path for a data task and load the
  // body into memory.
  if (storagePath.empty()) {
    auto job = std::make_shared<Job>();
    job->task = task;
    job->callbacks = callbacks_;
    deliverError(job, kErrorInvalid, 0, "no storage path");
    return task;
  }
  return start(task);
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadDataTask(const std::string& url,
                                                                       const std::string& identifier) {
  return start(std::make_shared<DownloadTask>(DownloadTask{identifier, url, ""}));
}

// Returns the task whether or not the transfer could start; failures are told only through
// onTaskError.
std::shared_ptr<const DownloadTask> Downloader::start(std::shared_ptr<DownloadTask> task) {
  auto job = std::make_shared<Job>();
  job->task = task;
  job->callbacks = callbacks_;
  if (task->requestURL.empty()) {
    deliverError(job, kErrorInvalid, 0, "no URL");
    return task;
  }
  bool toDisk = !task->storagePath.empty();
  if (toDisk) {
    std::error_code ec;
    std::filesystem::path target(task->storagePath);
    // The error code is not looked at because a directory that could not be made shows up as a
    // failed fopen just below. For "dir/a.png" this makes "dir", and the temporary is
    // "dir/a.png.part" plus a number, in the same directory so that the rename stays within it.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    job->partPath = task->storagePath + ".part" + std::to_string(g_partCounter++);
    job->file = std::fopen(job->partPath.c_str(), "wb");
    if (!job->file) {
      // Saved before the message is built, since the string work may change errno.
      int err = errno;
      deliverError(job, kErrorFile, err, std::string("cannot write ") + task->storagePath + ": " + std::strerror(err));
      return task;
    }
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    deliverError(job, kErrorNetwork, CURLE_FAILED_INIT, "cannot start a transfer");
    return task;
  }
  configureTransfer(easy, task->requestURL, job->error);
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, toDisk ? toFile : toMemory);
  // libcurl keeps this bare pointer; the job captured by the completion below is what keeps it
  // valid during the transfer.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());

  Job* raw = job.get();
  // The job is passed twice on purpose: the worker drops its context before it runs the
  // completion, which then lives on its own captured reference.
  CurlWorker::shared().add(easy, job, [raw, job](int code, long status) mutable {
    if (code != CURLE_OK) {
      // A failed fwrite also ends as a libcurl error, so the disk cause is checked first, or a
      // full disk would be reported as a network failure.
      if (raw->fileErrno) {
        deliverError(job, kErrorFile, raw->fileErrno, std::strerror(raw->fileErrno));
      } else {
        deliverError(job, kErrorNetwork, code, raw->error[0] ? raw->error : curl_easy_strerror(static_cast<CURLcode>(code)));
      }
      return;
    }
    // libcurl counts a 404 as a completed transfer, so the status needs its own check. The error
    // page already written to the temporary goes when the job is destroyed.
    if (status < 200 || status > 299) {
      deliverError(job, kErrorHttpStatus, static_cast<int>(status), "HTTP status " + std::to_string(status));
      return;
    }
    if (raw->file) {
      bool written = std::fflush(raw->file) == 0;
      int err = written ? 0 : errno;
      // fclose stands first in the condition so that the file is closed even after a failed flush.
      written = std::fclose(raw->file) == 0 && written;
      // From here the destructor no longer removes the temporary, so the failure branch below does
      // it itself.
      raw->file = nullptr;
      if (written && std::rename(raw->partPath.c_str(), raw->task->storagePath.c_str()) != 0) {
        written = false;
        err = errno;
      }
      if (!written) {
        std::remove(raw->partPath.c_str());
        deliverError(job, kErrorFile, err, std::string("cannot write ") + raw->task->storagePath + ": " + std::strerror(err));
        return;
      }
    }
    MainThread::post([job] {
      auto callbacks = job->callbacks.lock();
      if (!callbacks) return;
      Downloader* owner = callbacks->owner;
      if (job->task->storagePath.empty()) {
        auto callback = owner->onDataTaskSuccess;
        // The data is passed as a mutable reference, so the callback may move the bytes out
        // instead of copying them.
        if (callback) callback(*job->task, job->data);
      } else {
        auto callback = owner->onFileTaskSuccess;
        if (callback) callback(*job->task);
      }
    });
  });
  return task;
}

}  // namespace engine
