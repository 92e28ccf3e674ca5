/*
 * Records the outcome of a transfer, as a reply or as a failure, and marks it done last.
 */
#include "engine/net/HttpTransfer.h"

namespace Engine {

void HttpTransfer::Complete(int status, std::string text, std::string contentType) {
    Response.Status = status;
    Response.AnnouncedStatus = status;
    Response.Text = std::move(text);
    // A 404 gives "HTTP status 404"; a 302 counts as no error.
    Response.Error = status >= HttpResponse::StatusBadRequest ? "HTTP status " + std::to_string(status) : "";
    Response.ContentType = std::move(contentType);
    Progress = 1.0f;
    IsDone = true;
}

void HttpTransfer::Fail(std::string error) {
    // Clears any partial reply but keeps the status its headers announced.
    Response = HttpResponse{.AnnouncedStatus = Response.AnnouncedStatus};
    Response.Error = std::move(error);
    IsDone = true;
}

} // namespace Engine
