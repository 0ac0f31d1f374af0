#pragma once
// A position document opened by this module for reading (a source of taken
// values or loads), closed when the holder is done with it. The host's own
// documents are never held this way: the host closes them.

#include "platform/qxdom/qxdom.h"

class OpenedDocument {
public:
    OpenedDocument() = default;
    explicit OpenedDocument(QXDOM_HANDLE doc) : doc_(doc) {}
    ~OpenedDocument() { Close(); }
    OpenedDocument(const OpenedDocument&) = delete;
    OpenedDocument& operator=(const OpenedDocument&) = delete;
    OpenedDocument(OpenedDocument&& other) noexcept : doc_(other.doc_) { other.doc_ = 0; }
    OpenedDocument& operator=(OpenedDocument&& other) noexcept {
        if (this != &other) {
            Close();
            doc_ = other.doc_;
            other.doc_ = 0;
        }
        return *this;
    }

    QXDOM_HANDLE Get() const { return doc_; }
    void Close() {
        if (doc_ != 0) QXDOM_CloseDoc(doc_);
        doc_ = 0;
    }

private:
    QXDOM_HANDLE doc_ = 0;
};
