// The pictures live in this library's resources; this file gives the library its one object.
