# Installation, packaging and release hardening.
