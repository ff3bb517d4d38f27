/*
 * Turns a caught exception into one error line, rethrowing it so the catch clauses can choose the
 * wording by its type.
 */
#include "engine/guard.h"

namespace engine {

void logException(Log& log, std::exception_ptr err, const std::string& where) {
  try {
    std::rethrow_exception(err);
  } catch (const NullReference& e) {
    log.error(std::string("Null Reference Exception: ") + e.what());
  } catch (const std::exception& e) {
    log.error("Exception in " + where + ": " + e.what());
  } catch (...) {
    log.error("Exception in " + where);
  }
}

}  // namespace engine
