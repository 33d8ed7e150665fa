// The note layout and millimetre drawing live here.
